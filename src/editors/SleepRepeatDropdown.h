#pragma once

#include "design/Binding.h"
#include "model/SleepSchedule.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class MivoraPanel;
class QBoxLayout;
class QVariantAnimation;
class SleepPlainButton;
class SymbolView;
class LineLabel;

// Chooses the repeat kind of the schedule being edited. Closed it is one box
// with the current kind and what it will do; open, the four kinds follow in
// the page's own flow. It keeps no state: the draft and the open flag belong
// to the editor, which calls refresh() when the draft changes. The list
// opens and closes, and the chevron turns, over 0.18 s.
class SleepRepeatDropdown final : public QWidget {
    Q_OBJECT
public:
    SleepRepeatDropdown(std::function<SleepSchedule()> schedule, Binding<bool> isOpen,
                        std::function<void(SleepRepeat)> onPick, QLocale locale, QWidget *parent = nullptr);

    void refresh();
    void toggleOpen();
    void pickOption(SleepRepeat kind);

    SleepPlainButton *face() const { return face_; }
    MivoraPanel *list() const { return list_; }
    // In case order: once, daily, weekly, custom.
    const QList<SleepPlainButton *> &options() const { return options_; }
    SymbolView *chevron() const { return chevron_; }

private:
    struct TitleBlock {
        LineLabel *name;
        LineLabel *subtitle;
    };
    TitleBlock addTitleBlock(QWidget *owner, QBoxLayout *into);
    void buildOptions();

    std::function<SleepSchedule()> schedule_;
    Binding<bool> isOpen_;
    std::function<void(SleepRepeat)> onPick_;
    QLocale locale_;
    SleepPlainButton *face_;
    TitleBlock faceTitle_{};
    SymbolView *chevron_;
    QPointer<QVariantAnimation> turn_;
    qreal turnTarget_ = -1;
    MivoraPanel *list_;
    QList<SleepPlainButton *> options_;
    QList<TitleBlock> optionTitles_;
    QList<SymbolView *> checks_;
};
