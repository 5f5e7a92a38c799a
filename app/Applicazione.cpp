/*
 * Owns the program's long-lived windows: AvviaProgramma creates each one into its global pointer
 * and records it in a list, and ChiudiFinestre deletes the listed windows and resets the pointers.
 * It also loads Qt's translations and lets tests replace how the program ends.
 */
#include "app/Applicazione.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "common/AllegaCartella.h"
#include "customers/Anagrafica.h"
#include "movements/MenuRiepilogo.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/MenuRiepilogoScarico.h"
#include "products/Magazzino.h"
#include "suppliers/Fornitori.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
QList<QWidget *> finestre;
std::function<void()> terminazioneDiTest;

bool InstallaTraduzione(const QString &nome, const QString &cartella)
{
    // Parented to the application, so an installed translator lives as long as the application
    // does; one that fails to load or install is deleted at once.
    auto *traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(nome, cartella) && QCoreApplication::installTranslator(traduttore))
        return true;
    delete traduttore;
    return false;
}

// Qt's own dialogs, buttons and tool tips in Italian, whatever the locale:
// Qt's translation, then ours for the few texts it lacks (the translator
// installed last is asked first).
void CaricaTraduzioniQt()
{
    // The flag is set only when Qt's own translation loads, so a failed attempt is retried on the
    // next call, and ours loads only after Qt's has.
    static bool caricate = false;
    if (caricate)
        return;
    caricate = InstallaTraduzione(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (caricate)
        InstallaTraduzione(QStringLiteral("qtbase_aggiunte_it"), QStringLiteral(":/traduzioni"));
}

template <typename T>
void Crea(T *&globale)
{
    // The global is set before the next window is built, so a constructor sees the earlier windows
    // and nullptr for the later ones.
    globale = new T;
    finestre.append(globale);
}
} // namespace

void AvviaProgramma()
{
    CaricaTraduzioniQt();
    Crea(frmPassword);
    Crea(frmAvvio);
    Crea(frmAnagrafica);
    Crea(frmCambiaPassword);
    Crea(frmFornitori);
    Crea(frmMagazzino);
    Crea(frmMenuRiepilogo);
    Crea(frmMenuRiepilogoCarico);
    Crea(frmMenuRiepilogoScarico);
    RegistraSchedaChiamante(QStringLiteral("magazzino"), [] { return frmMagazzino; });
    RegistraSchedaChiamante(QStringLiteral("anagrafica"), [] { return frmAnagrafica; });
    RegistraSchedaChiamante(QStringLiteral("fornitori"), [] { return frmFornitori; });
    frmPassword->show();
}

const QList<QWidget *> &FinestrePrincipali()
{
    return finestre;
}

void ChiudiFinestre()
{
    // takeLast deletes in reverse creation order, from frmMenuRiepilogoScarico back to
    // frmPassword.
    while (!finestre.isEmpty())
        delete finestre.takeLast();
    frmPassword = nullptr;
    frmAvvio = nullptr;
    frmAnagrafica = nullptr;
    frmCambiaPassword = nullptr;
    frmFornitori = nullptr;
    frmMagazzino = nullptr;
    frmMenuRiepilogo = nullptr;
    frmMenuRiepilogoCarico = nullptr;
    frmMenuRiepilogoScarico = nullptr;
}

void TerminaProgramma()
{
    if (terminazioneDiTest) {
        terminazioneDiTest();
        return;
    }
    QApplication::quit();
}

void ImpostaTerminazione(std::function<void()> azione)
{
    terminazioneDiTest = std::move(azione);
}
