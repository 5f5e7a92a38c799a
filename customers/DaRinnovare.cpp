/*
 * Finds the customers whose next instalment is due or overdue and lists them. RigheDaRinnovare
 * reads the customer archive one record at a time, keeps those that RataInScadenza accepts for the
 * given day, and formats each kept record with RigaScadenza. TfrmDaRinnovare fills its list from
 * that scan each time it is shown, and hands a chosen line back to the customer card through
 * CaricaInAnagrafica.
 */
#include "customers/DaRinnovare.h"

#include "common/Formati.h"
#include "common/Orologio.h"
#include "common/Testi.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"

std::optional<bool> RataInScadenza(QStringView scadenza, QStringView preavviso, const QDate &oggi)
{
    const std::optional<QDate> data = StrToDate(scadenza);
    bool intero = false;
    const int giorni = Trim(preavviso).toInt(&intero);
    if (!data || !intero)
        return std::nullopt;
    // Julian day numbers make the difference a count of days: a due day numbered 100 with 10 days
    // of notice is listed from day 90 on, and a negative notice such as -5 delays the listing
    // until day 105.
    return data->toJulianDay() - giorni <= oggi.toJulianDay();
}

QString RigaScadenza(const TFonteCampi &scheda)
{
    using S = TSchedaCliente;
    static constexpr TPezzoRiga Pezzi[] = {
        PezzoUnita(S::Cognome, S::Nome, 30), PezzoTesto(u"  Tel. "),
        PezzoColonna(S::Recapito, 12),       PezzoTesto(u"  Scad. "),
        PezzoColonna(S::Scadenza, 10),       PezzoTesto(u"  Rata: € "),
        PezzoColonna(S::Rata, 15),           PezzoTesto(u"  Acquisto: "),
        PezzoCoda(S::Acquisto),
    };
    return ComponiRiga(scheda, Pezzi);
}

TRigheSchede RigheDaRinnovare(const QDate &oggi)
{
    using S = TSchedaCliente;
    TRigheSchede righe(RigaScadenza);
    std::optional<TArchivio> archivio = ApriArchivio(FileClienti, TracciatoCliente);
    if (!archivio)
        return righe;
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (RataInScadenza(lettore.Campo(S::Scadenza), lettore.Campo(S::Preavviso), oggi).value_or(false))
            righe.Aggiungi(lettore);
    }
    return righe;
}

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *parent) : TfrmElenco(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo rate in scadenza o scadute"));
    ImpostaStriscia(QStringLiteral(":/img/bar_clienti.png"));
    ImpostaTitoloStampa(QStringLiteral("Riepilogo rate in scadenza o scadute"));
    ImpostaRicarica(FileClienti, TracciatoCliente, RigaScadenza);
}

void TfrmDaRinnovare::FormShow()
{
    // The day is read once per showing, so a list left open past midnight keeps the earlier day
    // until it is shown again.
    Elenco().Riempi(RigheDaRinnovare(Adesso().date()), punti, larghezza);
    MostraRisultati();
}

void TfrmDaRinnovare::CaricaScheda(const TScheda &scheda, qint64 numero)
{
    CaricaInAnagrafica(scheda, numero);
}

void ApriDaRinnovare(QWidget *scheda)
{
    TfrmDaRinnovare finestra(scheda);
    finestra.exec();
}
