#include "app/PreferencesNotice.h"

#include "model/AppIdentity.h"
#include "model/Text.h"

#include <QDir>
#include <QMessageBox>

namespace PreferencesNotice {

QString text(const Preferences::LoadProblem &problem)
{
    // Isolated left to right: in an Arabic sentence the path keeps its slashes in place.
    const QString where = QChar(0x2066) + QDir::toNativeSeparators(problem.keptAt) + QChar(0x2069);
    const QString what =
        problem.saving
            ? formatText(Mivora::tr("The file was kept as “%@”. Mivora started with its default settings."), where)
            : formatText(Mivora::tr("The file “%@” was left as it is. Changes you make now will not be saved."), where);
    return Mivora::tr("Mivora could not read its settings.") + QStringLiteral("\n\n") + what;
}

QMessageBox *show(const Preferences::LoadProblem &problem)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QLatin1String(AppIdentity::applicationName), text(problem),
                                QMessageBox::NoButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // A path is text, whatever it looks like.
    box->setTextFormat(Qt::PlainText);
    box->addButton(Mivora::tr("OK"), QMessageBox::AcceptRole);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

}  // namespace PreferencesNotice
