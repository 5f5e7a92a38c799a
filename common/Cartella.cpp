/*
 * Resolves file names against the data folder, which is the executable's folder unless a test
 * override is set. Both forms end in one separator, so PercorsoDati just appends the name.
 */
#include "common/Cartella.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString cartellaDiTest;

QString ConSeparatore(QString cartella)
{
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}
} // namespace

QString CartellaProgramma()
{
    if (!cartellaDiTest.isEmpty())
        return cartellaDiTest;
    return ConSeparatore(QCoreApplication::applicationDirPath());
}

QString PercorsoDati(const QString &nomeFile)
{
    return CartellaProgramma() + nomeFile;
}

QString NomeNellaCartella(const QString &percorso)
{
    return QFileInfo(percorso).fileName();
}

void ImpostaCartellaProgramma(const QString &cartella)
{
    // The override is stored cleaned and with its separator, so CartellaProgramma returns it as it
    // is.
    cartellaDiTest = cartella.isEmpty() ? QString() : ConSeparatore(QDir::cleanPath(cartella));
}
