#pragma once

#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>

// A compact wall-time picker in the locale's short time format (the shared
// date and time text's format) with the input look. Its time is a wall time
// on a day: whoever turns it into an instant does so through WallTime.
// Setting it from code announces nothing.
class MivoraTimePicker final : public QTimeEdit {
    Q_OBJECT
public:
    explicit MivoraTimePicker(const QLocale &locale = QLocale(), bool onSurface = false, QWidget *parent = nullptr);
    void setTimeQuietly(QTime time);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Typing a digit over a section replaces it.
    void keyPressEvent(QKeyEvent *e) override;
};

// A compact date picker with a calendar pop-up, the locale's short date
// format with a four-digit year, and the input look. Setting it from code
// announces nothing.
class MivoraDatePicker final : public QDateEdit {
    Q_OBJECT
public:
    explicit MivoraDatePicker(const QLocale &locale = QLocale(), bool onSurface = false, QWidget *parent = nullptr);
    void setDateQuietly(QDate date);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // Right to left the pop-up's arrow sits at the left, as in a combo box.
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool rightToLeft_ = false;
};

// The locale's short date format with the year written in full.
QString pickerDateFormat(const QLocale &locale);

// Takes the input look off a picker that sits inside a box drawing its own
// (several pickers in one bordered row); the field stays clear.
void removeInputLook(QAbstractSpinBox *picker);
