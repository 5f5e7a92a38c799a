#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Removes every leading and trailing character whose code is 32 or less;
// characters inside the text stay.
QString Trim(QStringView testo);
// The same as a view into testo.
QStringView TrimView(QStringView testo);
// The same over Windows-1252 bytes: bytes up to 32 are the characters up to 32.
QByteArrayView TrimView(QByteArrayView testo);

// Turns the letters a to z into A to Z; every other character stays.
QString MaiuscoleAZ(QString s);

// The first Count characters of S (all of S when Count reaches its length).
QString LeftStr(const QString &S, quint16 Count);
// The last Count characters of S (all of S when Count reaches its length).
QString RightStr(const QString &S, quint16 Count);
// Up to Count characters of S from position From, counted from 1;
// empty when From lies past the end.
QString MidStr(const QString &S, quint16 From, quint16 Count);

// True when every character is a digit 0 to 9; the empty text counts as a number.
bool IsStrANumber(QStringView S);

// Windows-1252, the code page of every stored and exported text.
// A character the code page cannot carry is written as "?" (one per character).
QByteArray CodificaWindows1252(QStringView testo);
// Writes at most massimo bytes of the encoded text; returns how many it wrote.
qsizetype CodificaWindows1252(QStringView testo, char *destinazione, qsizetype massimo);
// True when the code page has a byte for the character.
bool InWindows1252(char32_t c);
// Every byte decodes to one character; the five bytes the code page leaves
// undefined decode to the control characters of the same code.
QString DecodificaWindows1252(QByteArrayView byte);
// The same into an existing string, reusing its buffer when it can.
void DecodificaWindows1252(QByteArrayView byte, QString &destinazione);
