#include "common/FoglioEsportazione.h"

#include "common/Formati.h"
#include "common/Numeri.h"
#include "common/SalvaFile.h"
#include "common/Testi.h"


namespace {

constexpr char Apertura[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

constexpr char OpzioniFoglio[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";

constexpr char Chiusura[] = "</table></body></html>";

// Appends a text as element content: the three characters that would end
// or open markup become character references.
void AggiungiTesto(QString &documento, QStringView testo)
{
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        QLatin1String riferimento;
        switch (testo[i].unicode()) {
        case u'&': riferimento = QLatin1String("&amp;"); break;
        case u'<': riferimento = QLatin1String("&lt;"); break;
        case u'>': riferimento = QLatin1String("&gt;"); break;
        default: continue;
        }
        documento += testo.sliced(inizio, i - inizio);
        documento += riferimento;
        inizio = i + 1;
    }
    documento += testo.sliced(inizio);
}

// True when a cell of a column of that kind must be read as text: a cell of
// a text column, or one of a number or date column holding something else.
bool CellaDiTesto(TTipoColonna tipo, QStringView testo)
{
    switch (tipo) {
    case TTipoColonna::Numero:
        return !testo.isEmpty() && !StrToFloat(testo);
    case TTipoColonna::Data:
        return !testo.isEmpty() && !IsDate(testo);
    case TTipoColonna::Testo:
        break;
    }
    return true;
}

// One data cell of the column, holding testo (trimmed).
void AggiungiCella(QString &documento, const TColonnaFoglio &colonna, QStringView testo)
{
    documento += colonna.Allineamento == TAllineamento::Destra
                     ? QLatin1String("<td style=\"text-align: right;\"")
                     : QLatin1String("<td style=\"text-align: left;\"");
    if (CellaDiTesto(colonna.Tipo, testo))
        documento += QLatin1String(" sdnum=\"1040;0;@\"");
    documento += QLatin1Char('>');
    AggiungiTesto(documento, testo);
    documento += QLatin1String("</td>");
}

} // namespace

QByteArray FoglioEsportazione(const QString &nomeFoglio, std::span<const TColonnaFoglio> colonne,
                              const QList<QStringList> &righe)
{
    QString documento;
    documento += QLatin1String(Apertura);
    AggiungiTesto(documento, nomeFoglio);
    documento += QLatin1String(OpzioniFoglio);

    documento += QLatin1String("<tr>");
    for (const TColonnaFoglio &colonna : colonne) {
        documento += QLatin1String("<td style=\"text-align: left; font-weight: bold;\" width=");
        documento += QString::number(colonna.Larghezza);
        documento += QLatin1Char('>');
        AggiungiTesto(documento, QString::fromUtf8(colonna.Intestazione));
        documento += QLatin1String("</td>");
    }
    documento += QLatin1String("</tr>");

    for (const QStringList &riga : righe) {
        documento += QLatin1String("<tr>");
        for (qsizetype i = 0; i < std::ssize(colonne); ++i)
            AggiungiCella(documento, colonne[i], i < riga.size() ? Trim(riga[i]) : QString());
        documento += QLatin1String("</tr>");
    }
    documento += QLatin1String(Chiusura);
    return CodificaWindows1252(documento);
}

bool SalvaFoglioEsportazione(const QString &percorso, const QByteArray &documento)
{
    return SalvaFile(percorso, documento);
}
