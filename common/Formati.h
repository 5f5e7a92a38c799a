#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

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

// A date text under ShortDateFormat and DateSeparator: the day, month and
// year in the format's order, day and month of one or two digits, the year
// of four; blanks around the text are skipped. Nothing when it is no real date.
std::optional<QDate> StrToDate(QStringView testo);

// True when the text converts to a date under the short date format.
bool IsDate(QStringView S);

// A time of day as 24-hour "hh:mm:ss".
QString TimeToStr(const QTime &ora);
