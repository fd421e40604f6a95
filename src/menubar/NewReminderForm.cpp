#include "menubar/NewReminderForm.h"

#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/PaintedButton.h"
#include "design/Symbols.h"
#include "model/DateText.h"
#include "editors/ReminderEditor.h"
#include "model/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The dashed "add" row: a plus and the title in the accent colour.
class AddRowButton final : public PaintedButton {
public:
    AddRowButton(const QString &title, QWidget *parent) : PaintedButton(parent)
    {
        setText(title);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(40);
    }

protected:
    void paintFace(QPainter &p) override
    {
        const QColor accent = adaptiveColor(Tones::accentText);
        QPen pen(accent, 1.5, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        p.drawRoundedRect(r, 14, 14);
        const QFont font = bodyFont(14, QFont::Bold);
        const QFontMetricsF fm(font);
        const qreal symbol = 14, gap = 6;
        const qreal width = symbol + gap + fm.horizontalAdvance(text());
        const qreal x = r.center().x() - width / 2;
        Symbols::paint(p, QStringLiteral("plus"), QRectF(x, r.center().y() - symbol / 2, symbol, symbol), accent);
        p.setFont(font);
        p.setPen(accent);
        drawFaceText(p, QRectF(x + symbol + gap, r.top(), width, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};
}  // namespace

NewReminderForm::NewReminderForm(SettingsStore &store, QWidget *parent) : QWidget(parent), store_(store)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    add_ = new AddRowButton(Mivora::tr("Add a reminder"), this);
    column->addWidget(add_);
    // Holds the focus while the form closes, so a late Return reaches nothing.
    setFocusPolicy(Qt::ClickFocus);
    connect(add_, &QAbstractButton::clicked, this, &NewReminderForm::showNewReminderForm);
}

void NewReminderForm::showNewReminderForm()
{
    if (editor_)
        return;
    editor_ = new ReminderEditorView(store_, std::nullopt, ReminderEditorView::Placement::popover, this);
    editor_->onDone = [this] { closeForm(); };
    layout()->addWidget(editor_);
    add_->hide();
    editor_->show();
    editor_->titleField()->setFocus();
    Q_EMIT formShownChanged(true);
}

void NewReminderForm::closeForm()
{
    // Called from the form's own Save or Cancel click.
    if (ReminderEditorView *editor = editor_) {
        editor_.clear();
        if (editor->isAncestorOf(QApplication::focusWidget()))
            setFocus();
        editor->hide();
        editor->deleteLater();
    }
    add_->show();
    Q_EMIT formShownChanged(false);
}
