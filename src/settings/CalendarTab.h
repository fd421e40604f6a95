#pragma once

#include "calendar/CalendarService.h"
#include "settings/CalendarProviders.h"
#include "settings/SettingsContext.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class ActivityIndicator;
class CalendarList;
class CalendarStatus;
class IndigoButton;
class MivoraForm;
class PaintedButton;
class ProviderTile;
class QLabel;
class QLineEdit;
class SymbolLine;

// The Calendar tab: pick a provider, follow its steps, paste the feed's
// address, test it and connect it; then the connected calendars and the
// state of the last refresh.
//
// A feed test answers later; the answer reaches this widget only while it
// lives. What a successful test does to the store (the feed, its name, the
// onboarding flag, a refresh) happens even when the tab is gone by then.
class CalendarTab final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarTab(const SettingsContext &context, QWidget *parent = nullptr);
    ~CalendarTab() override;

    // The tile action: the same provider closes the form (drafts kept),
    // another one opens it empty.
    void selectProvider(CalendarProvider provider);
    void clearProviderSelection();
    std::optional<CalendarProvider> selectedProvider() const { return selectedProvider_; }
    // Checks the address and, when it passes, tests it; returns at once.
    void startValidation();
    bool isValidating() const { return validating_; }
    std::optional<bool> validationOK() const { return validationOK_; }
    QString validationMessage() const;

    ProviderTile *providerTile(CalendarProvider provider) const;
    QWidget *connectForm() const { return form_; }
    PaintedButton *instructionsToggle() const { return instructionsToggle_; }
    QWidget *instructions() const { return instructions_; }
    QLineEdit *addressField() const { return address_; }
    QLineEdit *nameField() const { return name_; }
    IndigoButton *validateButton() const { return validate_; }
    IndigoButton *openPageButton() const { return openPage_; }
    ActivityIndicator *validationSpinner() const { return spinner_; }
    CalendarList *calendarList() const { return list_; }
    CalendarStatus *status() const { return status_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildConnectSection();
    QWidget *buildForm();
    QWidget *buildInstructions();
    QWidget *buildValidateRow();
    void updateProviderLooks();
    void updateValidateEnabled();
    void setValidating(bool validating);
    void showValidation(const QString &message, bool ok);
    void clearValidation();
    void finishTest(const QUrl &url, const FeedTestResult &result);

    SettingsContext context_;
    std::optional<CalendarProvider> selectedProvider_;
    bool validating_ = false;
    std::optional<bool> validationOK_;

    MivoraForm *page_ = nullptr;
    QList<ProviderTile *> tiles_;
    QWidget *form_ = nullptr;
    PaintedButton *instructionsToggle_ = nullptr;
    QWidget *instructions_ = nullptr;
    QLabel *stepsTitle_ = nullptr;
    QList<QLabel *> steps_;
    IndigoButton *openPage_ = nullptr;
    QLineEdit *address_ = nullptr;
    QLineEdit *name_ = nullptr;
    IndigoButton *validate_ = nullptr;
    ActivityIndicator *spinner_ = nullptr;
    SymbolLine *message_ = nullptr;
    CalendarList *list_ = nullptr;
    CalendarStatus *status_ = nullptr;
};

// Adds a tested feed: the store's list and name, the onboarding flag, a log
// line naming only the host, then a refresh of every feed.
void connectCalendar(const SettingsContext &context, const QUrl &url, const QString &name);
