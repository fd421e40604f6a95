/*
 * Builds a face button and a collapsible list with one option per repeat kind, and shows both from
 * the schedule getter and the open binding. Clicks change nothing here directly: they go out
 * through onPick_ or isOpen_, and refresh() reads both sources again and renews the texts, checks,
 * outline and chevron. A change of the open flag reaches refresh() through the watch set in the
 * constructor.
 */
#include "editors/SleepRepeatDropdown.h"

#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Transition.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepEditorModel.h"
#include "design/Symbols.h"
#include "model/Text.h"

#include <QEasingCurve>
#include <QVBoxLayout>
#include <QVariantAnimation>

SleepRepeatDropdown::SleepRepeatDropdown(std::function<SleepSchedule()> schedule, Binding<bool> isOpen,
                                         std::function<void(SleepRepeat)> onPick, QLocale locale, QWidget *parent)
    : QWidget(parent), schedule_(std::move(schedule)), isOpen_(std::move(isOpen)), onPick_(std::move(onPick)),
      locale_(std::move(locale))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ToneLabel(Mivora::tr("Repeat"), SleepColors::muted, bodyFont(12, QFont::Bold), this));

    face_ = new SleepPlainButton(this);
    face_->setRadius(14);
    face_->setFill([] { return adaptiveColor(SleepColors::inputFill); });
    face_->row()->setContentsMargins(14, 9, 14, 9);
    face_->row()->setSpacing(10);
    face_->setAccessibleName(Mivora::tr("Repeat"));
    faceTitle_ = addTitleBlock(face_, face_->row());
    face_->row()->addSpacing(6);
    chevron_ = new SymbolView(QStringLiteral("chevron.down"), 11, SleepColors::muted, face_);
    face_->row()->addWidget(chevron_, 0, Qt::AlignVCenter);
    // The list's 6 pt gap comes and goes with it.
    auto *box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(face_);
    column->addLayout(box);
    connect(face_, &QAbstractButton::clicked, this, &SleepRepeatDropdown::toggleOpen);

    list_ = new MivoraPanel(6, 16, SleepColors::inputFill, this);
    list_->hide();
    box->addWidget(new Reveal(list_, 6, this));
    buildOptions();

    isOpen_.watch(this, [this] { refresh(); });
    // Set before the first refresh(), so a dropdown built open starts at 180 without a turn:
    // refresh() finds the chevron already at its target.
    chevron_->setRotation(isOpen_.get() ? 180 : 0);
    refresh();
}

// The labels start empty and get their texts from refresh(). Stretch 1 gives the block the width
// that the symbol beside it leaves over.
SleepRepeatDropdown::TitleBlock SleepRepeatDropdown::addTitleBlock(QWidget *owner, QBoxLayout *into)
{
    auto *block = new QVBoxLayout;
    block->setSpacing(2);
    TitleBlock out{new LineLabel(QString(), bodyFont(13, QFont::Bold), SleepColors::title, owner),
                   new LineLabel(QString(), bodyFont(11.5, QFont::Medium), SleepColors::muted, owner)};
    block->addWidget(out.name);
    block->addWidget(out.subtitle);
    into->addLayout(block, 1);
    return out;
}

// Fills options_, optionTitles_ and checks_ in step, one entry per case. refresh() indexes all
// three by the position in allCases, so a row added or skipped in just one of them would shift the
// rest.
void SleepRepeatDropdown::buildOptions()
{
    QVBoxLayout *rows = list_->contentLayout();
    rows->setAlignment(Qt::Alignment());
    rows->setSpacing(0);
    for (const SleepRepeat kind : allCases<SleepRepeat>()) {
        auto *option = new SleepPlainButton(list_);
        option->setCheckable(true);
        option->setRadius(14);
        option->row()->setContentsMargins(10, 7, 10, 7);
        optionTitles_.append(addTitleBlock(option, option->row()));
        option->row()->addSpacing(6);
        auto *check = new SymbolView(QStringLiteral("checkmark"), 12, SleepColors::accent, option);
        // A hidden check keeps its space, so the titles do not change width when the choice moves
        // to another row.
        QSizePolicy keep = check->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        check->setSizePolicy(keep);
        option->row()->addWidget(check, 0, Qt::AlignVCenter);
        rows->addWidget(option);
        connect(option, &QAbstractButton::clicked, this, [this, kind] { pickOption(kind); });
        options_.append(option);
        checks_.append(check);
    }
}

void SleepRepeatDropdown::refresh()
{
    const SleepSchedule schedule = schedule_();
    const bool open = isOpen_.get();
    faceTitle_.name->setText(displayName(schedule.repeatMode));
    const QString subtitle = SleepEditorText::repeatSubtitle(schedule.repeatMode, schedule, locale_);
    faceTitle_.subtitle->setText(subtitle);
    face_->setAccessibleDescription(displayName(schedule.repeatMode) + QStringLiteral(", ") + subtitle);
    // The colour is passed as a function that may run after this call, so open is captured by
    // value.
    face_->setOutline([open] { return adaptiveColor(open ? SleepColors::accent : SleepColors::inputBorder); },
                      open ? 2 : 1);
    const qreal target = open ? 180 : 0;
    // turnTarget_ stops a refresh() in mid-turn from starting the turn again: at 70 on the way to
    // 180, the target still equals turnTarget_ and the block is skipped. Its initial -1 matches
    // neither 0 nor 180.
    if (chevron_->rotation() != target && turnTarget_ != target) {
        turnTarget_ = target;
        if (turn_)
            turn_->stop();
        // A reversal begins where the chevron stands now. Closing at 70 runs from 70 to 0, so p =
        // 0.5 gives 70 + (0 - 70) * 0.5 = 35, with no jump.
        const qreal from = chevron_->rotation();
        turn_ = Transition::run(chevron_, Motion::kDropdownMs,
                                [this, from, target](qreal p) { chevron_->setRotation(from + (target - from) * p); });
    }
    setPresent(list_, open);

    const auto kinds = allCases<SleepRepeat>();
    for (int i = 0; i < kinds.size(); ++i) {
        const bool current = kinds[i] == schedule.repeatMode;
        // Worked out from this row's kind and the whole schedule, so every row is renewed, not
        // only the current one.
        const QString optionSubtitle = SleepEditorText::repeatSubtitle(kinds[i], schedule, locale_);
        optionTitles_[i].name->setText(displayName(kinds[i]));
        optionTitles_[i].subtitle->setText(optionSubtitle);
        options_[i]->setAccessibleName(displayName(kinds[i]));
        options_[i]->setAccessibleDescription(optionSubtitle);
        // A click flips a checkable button by itself; this brings it back in line with the
        // schedule.
        options_[i]->setChecked(current);
        options_[i]->setFill(current ? std::function<QColor()>([] { return adaptiveColor(SleepColors::surface); })
                                     : std::function<QColor()>());
        checks_[i]->setVisible(current);
    }
}

void SleepRepeatDropdown::toggleOpen()
{
    // A named local, so that it lasts through the set() below; an unnamed temporary would be gone
    // before the flag is written.
    const Transaction transaction(Motion::kDropdownMs);
    isOpen_.set(!isOpen_.get());
}

void SleepRepeatDropdown::pickOption(SleepRepeat kind)
{
    // The pick is handed over before the flag changes, so a refresh() set off by closing asks for
    // the schedule after the pick, not before it.
    onPick_(kind);
    const Transaction transaction(Motion::kDropdownMs);
    isOpen_.set(false);
}
