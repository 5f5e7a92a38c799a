#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

// Process-wide format settings used by every conversion of dates and
// numbers to and from text. They start as the machine's locale has them;
// the start menu's creation sets the program's own values.
struct TFormatSettings {
    QString ShortDateFormat; // day, month and year letters: "dd/mm/yyyy"
    QChar DateSeparator;     // stands for every "/" of ShortDateFormat
    QChar DecimalSeparator;
};

extern TFormatSettings FormatSettings;

// Short date "dd/mm/yyyy" with "/" and decimal separator ",".
void ImpostaFormatiProgramma();

// A date as text under ShortDateFormat and DateSeparator.
QString DateToStr(const QDate &data);

// A time of day as 24-hour "hh:mm:ss".
QString TimeToStr(const QTime &ora);
