/*
 * Builds the card report's layout once in the constructor and fills it for each output in Compila.
 * The constructor adds every object under a fixed name. Compila finds them again with Trova under
 * the same names, so the names NomeVoce builds in both places must match. Positions are in the
 * report's units, with the pairs stacked from PrimaVoce at steps of PassoVoci.
 */
#include "common/SchedaInformativa.h"

#include "common/Formati.h"
#include "common/Orologio.h"

#include <QDateTime>

namespace {

// Used as the left margin and also as the top of the logo and the title.
constexpr double Sinistra = 11.3386;
constexpr double PrimaVoce = 90.7087;
constexpr double PassoVoci = 37.7953;
constexpr double AltezzaVoce = 22.6772;

// The number is zero-padded to two digits: NomeVoce("txtCampo", 7) gives "txtCampo07", and 24
// gives "txtCampo24".
QString NomeVoce(const char *prefisso, int n)
{
    return QLatin1String(prefisso) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A memo in Arial with its text centred vertically.
TOggettoReport &Memo(TReport &report, const QString &nome, const QRectF &posizione, double punti,
                     const QColor &colore, const QColor &riempimento, Qt::Alignment orizzontale,
                     bool aCapo)
{
    TOggettoReport &memo = report.AggiungiOggetto(TTipoOggetto::Memo, nome, posizione);
    memo.Carattere = CarattereReport(QStringLiteral("Arial"), punti);
    memo.ColoreTesto = colore;
    memo.Riempimento = riempimento;
    // The caller's horizontal flag is combined with vertical centring, so callers pass only a
    // horizontal alignment.
    memo.Allineamento = orizzontale | Qt::AlignVCenter;
    memo.ACapo = aCapo;
    return memo;
}

void Linea(TReport &report, const QString &nome, const QRectF &posizione)
{
    TOggettoReport &linea = report.AggiungiOggetto(TTipoOggetto::Linea, nome, posizione);
    // A line is a zero-height box drawn by its top border.
    linea.Cornice = CorniceSopra;
}

} // namespace

TSchedaInformativa::TSchedaInformativa()
    : TReport(QStringLiteral("Scheda informativa"), QPageLayout::Portrait)
{
    InfoDocumento.Titolo = QStringLiteral("Scheda informativa");
    InfoDocumento.Oggetto = QStringLiteral("Scheda informativa");
    InfoDocumento.Autore = QStringLiteral("Tarnwick Software");
    InfoDocumento.Creatore = QStringLiteral("Tarnwick Software");

    const QColor arancio(QStringLiteral("darkorange"));
    const QColor verdeAcqua(QStringLiteral("teal"));

    TOggettoReport &logo = AggiungiOggetto(TTipoOggetto::Immagine, QStringLiteral("imgLogo"),
                                           QRectF(Sinistra, Sinistra, 64.252, 49.1339));
    logo.Immagine = QImage(QStringLiteral(":/img/logo_scheda.png"));

    Memo(*this, QStringLiteral("txtTitolo"), QRectF(86.9292, Sinistra, 623.622, 34.0158), 16, Qt::white,
         arancio, Qt::AlignHCenter, true)
        .ImpostaTesto(QStringLiteral("Titolo Scheda"));
    Linea(*this, QStringLiteral("linSepara01"), QRectF(86.9292, 60.4725, 623.622, 0));

    for (int n = 1; n <= NumeroVociScheda; ++n) {
        // Pair n starts at PrimaVoce + (n - 1) * PassoVoci: pair 1 at 90.7087, pair 2 at 128.504,
        // and pair 24 at 960.0006. Pair 24 ends at about 982.68, above the separating line at
        // 1001.58.
        const double cima = PrimaVoce + (n - 1) * PassoVoci;
        const QString progetto = QStringLiteral("Campo %1").arg(n);
        Memo(*this, NomeVoce("titCampo", n), QRectF(Sinistra, cima, 196.536, AltezzaVoce), 9, Qt::white,
             verdeAcqua, Qt::AlignLeft, false)
            .ImpostaTesto(progetto);
        Memo(*this, NomeVoce("txtCampo", n), QRectF(226.772, cima, 483.78, AltezzaVoce), 10, Qt::black,
             QColor(), Qt::AlignLeft, false)
            .ImpostaTesto(progetto);
    }

    Linea(*this, QStringLiteral("linSepara02"), QRectF(Sinistra, 1001.58, 699.213, 0));
    Memo(*this, QStringLiteral("txtCalce"), QRectF(Sinistra, 1016.69, 699.213, AltezzaVoce), 10, Qt::white,
         arancio, Qt::AlignHCenter, true)
        .ImpostaTesto(QStringLiteral("Termine scheda"));
}

void TSchedaInformativa::Compila(const QString &titolo, const TVociScheda &voci)
{
    // Orientation is reset to portrait on every fill.
    ImpostaOrientamento(QPageLayout::Portrait);
    // Trova's result is used without a check; each name looked up here is one the constructor
    // added.
    Trova(QStringLiteral("txtTitolo"))->ImpostaTesto(titolo);
    for (int n = 1; n <= NumeroVociScheda; ++n) {
        // voci is indexed from 0, while the object names count from 1.
        Trova(NomeVoce("titCampo", n))->ImpostaTesto(voci[n - 1].Titolo);
        Trova(NomeVoce("txtCampo", n))->ImpostaTesto(voci[n - 1].Valore);
    }
    // One reading of the clock supplies both the date and the time, so the two always belong to
    // the same moment.
    const QDateTime adesso = Adesso();
    Trova(QStringLiteral("txtCalce"))
        ->ImpostaTesto(QStringLiteral("Stampa eseguita in data ") + DateToStr(adesso.date())
                       + QStringLiteral(" alle ore ") + TimeToStr(adesso.time()));
}
