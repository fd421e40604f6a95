#include "support/TestEnv.h"

#include <QCoreApplication>

#include <map>

namespace {
std::map<QString, TestEnv::ChildEntry> &children()
{
    static std::map<QString, TestEnv::ChildEntry> entries;
    return entries;
}
QString &rootSlot()
{
    static QString r;
    return r;
}
}  // namespace

namespace TestEnv {
QString root() { return rootSlot(); }
void setRoot(const QString &r) { rootSlot() = r; }

void registerChild(const QString &name, ChildEntry entry) { children()[name] = std::move(entry); }

QString childProgram() { return QCoreApplication::applicationFilePath(); }

QStringList childArguments(const QString &name, const QStringList &args)
{
    return QStringList{QStringLiteral("--mivora-child"), name} + args;
}

int runChild(const QString &name, const QStringList &args)
{
    const auto it = children().find(name);
    if (it == children().end())
        return 127;
    return it->second(args);
}
}  // namespace TestEnv
