#pragma once

#include "design/CoalescedUpdate.h"
#include "settings/SettingsContext.h"

#include <QHash>
#include <QList>
#include <QUrl>
#include <QWidget>

class ActivityIndicator;
class IndigoButton;
class ElidedLabel;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QVBoxLayout;
class SymbolButton;
class SymbolLine;

// One connected feed: its name and host, renamed in place or removed.
class CalendarRow final : public QWidget {
    Q_OBJECT
public:
    CalendarRow(const QUrl &url, const SettingsContext &context, QWidget *parent = nullptr);
    QUrl url() const { return url_; }

    // The name shown: the user's name, else the one guessed from the host.
    QString shownName() const;
    void startRename();
    // Stores the trimmed draft (empty removes the name) and leaves editing.
    void commitRename();
    // Leaves renaming with the stored name unchanged (Esc).
    void cancelRename();
    // Removes the feed and refreshes; the list deletes this row afterwards.
    void remove();
    bool isEditing() const { return editing_; }
    // Shows the stored name again (the list calls it when names change).
    void updateName();

    ElidedLabel *nameLabel() const { return name_; }
    ElidedLabel *hostLabel() const { return host_; }
    SymbolButton *renameButton() const { return rename_; }
    QLineEdit *nameField() const { return field_; }
    IndigoButton *saveButton() const { return save_; }
    IndigoButton *removeButton() const { return remove_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void setEditing(bool editing);

    QUrl url_;
    SettingsContext context_;
    bool editing_ = false;
    ElidedLabel *name_;
    QLabel *dash_;
    ElidedLabel *host_;
    SymbolButton *rename_;
    QLineEdit *field_;
    IndigoButton *save_;
    IndigoButton *remove_;
};

// "Your calendars": a row per connected feed in stored order, or a line
// saying there are none. Rows are matched by address, so a change of the
// list creates and deletes only the rows that came and went.
class CalendarList final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarList(const SettingsContext &context, QWidget *parent = nullptr);
    QList<CalendarRow *> rows() const;
    CalendarRow *row(const QUrl &url) const;
    QLabel *emptyLabel() const { return empty_; }

private:
    void updateRows();

    SettingsContext context_;
    QVBoxLayout *column_;
    QLabel *empty_;
    QHash<QString, CalendarRow *> rows_;
    CoalescedUpdate pendingUpdate_{this, [this] { updateRows(); }};
};

// "Status": the refresh in progress, the last refresh's error, the last
// connection's result, the number of meetings loaded and "Refresh now".
class CalendarStatus final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarStatus(const SettingsContext &context, QWidget *parent = nullptr);
    // Where a successful connection reports what it found, after the calendar
    // is added; the line goes when the list changes or a refresh fails anew.
    void showConnected(qint64 eventsFound);

    QWidget *fetchingRow() const { return fetching_; }
    SymbolLine *errorLine() const { return error_; }
    SymbolLine *connectedLine() const { return connected_; }
    QLabel *countLabel() const { return count_; }
    IndigoButton *refreshButton() const { return refresh_; }

private:
    void updateFromService();

    SettingsContext context_;
    QWidget *fetching_;
    SymbolLine *error_;
    SymbolLine *connected_;
    QLabel *count_;
    IndigoButton *refresh_;
    QString errorWhenConnected_;
};
