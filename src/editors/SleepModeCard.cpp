/*
 * Puts one switch row, bound through sleepModeNowBinding(), on a card and uses that row's note as
 * the status line. The watch calls updateStatus(), which reads the store again each time, so the
 * card keeps no copy of the state that could go stale.
 */
#include "editors/SleepModeCard.h"

#include "design/Switches.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepEditorModel.h"
#include "editors/SleepModeNow.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QVBoxLayout>

namespace {
constexpr Tone kMoon{0x9FCFB8, 0xCDE7DA};
}

SleepModeCard::SleepModeCard(SettingsStore &store, MeetingScheduler *scheduler, bool compact, QWidget *parent)
    : QWidget(parent), store_(store)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new SleepCard(compact, this);
    outer->addWidget(card);

    auto *row = new SleepSwitchRow(QStringLiteral("moon.zzz.fill"), 20, kMoon, Mivora::tr("Sleep mode"),
                                   Mivora::tr("Sleep mode now"), sleepModeNowBinding(store, scheduler), card);
    status_ = row->note();
    switch_ = row->switchControl();
    card->contentLayout()->addWidget(row);

    watchSleepStateCoalesced(store, scheduler, this, [this] { updateStatus(); });
    // Sets the first text without waiting for a state change.
    updateStatus();
}

void SleepModeCard::updateStatus()
{
    status_->setText(SleepEditorText::statusText(isSleepModeOnNow(store_), store_.sleepSchedule().enabled));
}
