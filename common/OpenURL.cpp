/*
 * Opens a target with the desktop's opener program as a detached process, passing the path as its
 * only argument. Two file-level test settings are shared by every call: a recording callback that
 * replaces the launch, and a replacement program.
 */
#include "common/OpenURL.h"

#include <QProcess>

namespace {

TMisc::Registratore registratoreAttivo;
QString comandoDiTest;

QString ComandoApertura()
{
    if (!comandoDiTest.isEmpty())
        return comandoDiTest;
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

} // namespace

void TMisc::Open(const QString &Path)
{
    if (registratoreAttivo) {
        registratoreAttivo(Path);
        return;
    }
    // The target travels as one argument, byte for byte; no shell is involved.
    QProcess::startDetached(ComandoApertura(), {Path});
}

void TMisc::ImpostaRegistratore(Registratore registratore)
{
    registratoreAttivo = std::move(registratore);
}

void TMisc::ImpostaComando(const QString &programma)
{
    comandoDiTest = programma;
}
