#pragma once

#include "design/Colors.h"
#include "model/SettingsRouter.h"
#include "settings/SettingsContext.h"

#include <QString>
#include <QWidget>

class QPainter;

// What the sidebar and the header show for each tab.
namespace SettingsTabs {
QString title(SettingsTab tab);
QString subtitle(SettingsTab tab);
Tone tileTone(SettingsTab tab);
Tone symbolTone(SettingsTab tab);
void drawSymbol(QPainter &p, SettingsTab tab, const QRectF &box, const QColor &color);
// The About tab draws its own heading.
inline bool showsHeader(SettingsTab tab) { return tab != SettingsTab::about; }

// The content of one tab, made when the tab is shown and deleted when it is
// left. A tab plugs in with one line in makeContent (SettingsTabs.cpp):
//
//     case SettingsTab::sleep: return new SleepModeTab(context, parent);
//
// A content widget takes the shared context and its parent, builds itself in
// its constructor and may keep the context's pointers for its lifetime (the
// services outlive every window). Tabs not built yet show a placeholder.
QWidget *makeContent(SettingsTab tab, const SettingsContext &context, QWidget *parent);
}  // namespace SettingsTabs

// The stand-in of a tab whose content is not built yet.
class TabPlaceholder final : public QWidget {
    Q_OBJECT
public:
    explicit TabPlaceholder(SettingsTab tab, QWidget *parent = nullptr);
};
