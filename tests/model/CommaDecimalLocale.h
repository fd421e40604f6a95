#pragma once

#include <QLocale>

#include <clocale>
#include <string>

// Makes the C library and Qt read and write numbers with a decimal comma
// (the C library only where the machine has such a locale); the stored forms
// and date logic must not notice.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
    {
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~CommaDecimalLocale()
    {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        QLocale::setDefault(savedQt_);
    }

private:
    std::string saved_;
    QLocale savedQt_;
};
