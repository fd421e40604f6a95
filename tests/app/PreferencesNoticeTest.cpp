#include "app/PreferencesNotice.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The notice names where the user's file is and whether changes are kept; the
// path shows as written, and the notice blocks nothing behind it.
TEST(PreferencesNotice, SaysWhereTheFileIsAndWhetherChangesAreKept)
{
    MIVORA_ON_OWN_SCREEN_ONLY();  // the notice takes the focus from other tests' windows
    const QString path = QStringLiteral("/home/<b>ana</b>/.config/mivora/preferences.json");
    struct Case {
        Preferences::LoadProblem problem;
        QString says;
    };
    const Case cases[] = {
        {{path + QStringLiteral(".unreadable-20261218-120000"), true}, QStringLiteral("default settings")},
        {{path, false}, QStringLiteral("will not be saved")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says.toStdString());
        QPointer<QMessageBox> box = PreferencesNotice::show(c.problem);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_TRUE(box->text().contains(c.problem.keptAt));
        EXPECT_TRUE(box->text().contains(c.says));
        ASSERT_EQ(box->buttons().size(), 1);
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }, 2000));
    }
}
