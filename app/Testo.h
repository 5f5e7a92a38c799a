#pragma once

#include <QString>

// Removes every leading and trailing character whose code is 32 or less.
QString Trim(const QString &s);

// Turns the letters a to z into A to Z; every other character stays.
QString MaiuscoleAZ(QString s);
