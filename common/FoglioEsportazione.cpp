#include "common/FoglioEsportazione.h"

#include "common/Formati.h"
#include "common/Memoria.h"
#include "common/Numeri.h"
#include "common/Testi.h"
#include "common/Tratti.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <vector>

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

// The document as it is made, in a big store.
using TTesto = std::basic_string<char, std::char_traits<char>, TAllocatoreGrande<char>>;

// Data rows made at once by one of the stretches and handed out together
// (about 1 MiB of a product export).
constexpr qsizetype RigheTratto = 1024;

// Appends a text as element content: the three characters that would end
// or open markup become character references.
void AggiungiTesto(TTesto &documento, QByteArrayView testo)
{
    // Most texts have none of the three: a look at each byte tells.
    static constexpr auto Marcatura = [] {
        std::array<bool, 256> tabella{};
        tabella['&'] = tabella['<'] = tabella['>'] = true;
        return tabella;
    }();
    const auto marcatura = [](char c) { return Marcatura[static_cast<unsigned char>(c)]; };
    if (std::none_of(testo.begin(), testo.end(), marcatura)) {
        documento.append(testo.data(), static_cast<std::size_t>(testo.size()));
        return;
    }
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char *riferimento = nullptr;
        switch (testo[i]) {
        case '&': riferimento = "&amp;"; break;
        case '<': riferimento = "&lt;"; break;
        case '>': riferimento = "&gt;"; break;
        default: continue;
        }
        documento.append(testo.data() + inizio, static_cast<std::size_t>(i - inizio));
        documento += riferimento;
        inizio = i + 1;
    }
    documento.append(testo.data() + inizio, static_cast<std::size_t>(testo.size() - inizio));
}

// True when a cell of a column of that kind must be read as text: a cell of
// a text column, or one of a number or date column holding something else.
bool CellaDiTesto(TTipoColonna tipo, QByteArrayView testo)
{
    if (tipo == TTipoColonna::Testo)
        return true;
    if (testo.isEmpty())
        return false;
    // Numbers and dates of the program are ASCII: any other byte makes text.
    QVarLengthArray<char16_t, 64> caratteri;
    for (const char c : testo)
        caratteri.append(static_cast<unsigned char>(c));
    const QStringView vista(caratteri.constData(), caratteri.size());
    return tipo == TTipoColonna::Numero ? !StrToFloat(vista) : !IsDate(vista);
}

// One data cell of the column, holding testo trimmed.
void AggiungiCella(TTesto &documento, const TColonnaFoglio &colonna, QByteArrayView testo)
{
    using namespace std::string_view_literals;
    documento += colonna.Allineamento == TAllineamento::Destra ? "<td style=\"text-align: right;\""sv
                                                               : "<td style=\"text-align: left;\""sv;
    const QByteArrayView valore = TrimView(testo);
    if (CellaDiTesto(colonna.Tipo, valore))
        documento += " sdnum=\"1040;0;@\""sv;
    documento += '>';
    AggiungiTesto(documento, valore);
    documento += "</td>"sv;
}

} // namespace

bool ScriviFoglioEsportazione(const QString &nomeFoglio, std::span<const TColonnaFoglio> colonne,
                              qsizetype righe, const TCellaFoglio &cella, const TScriviPezzo &scrivi)
{
    using namespace std::string_view_literals;
    TTesto documento;
    documento += Apertura;
    AggiungiTesto(documento, CodificaWindows1252(nomeFoglio));
    documento += OpzioniFoglio;

    documento += "<tr>";
    for (const TColonnaFoglio &colonna : colonne) {
        documento += "<td style=\"text-align: left; font-weight: bold;\" width=";
        documento += std::string_view(std::to_string(colonna.Larghezza));
        documento += '>';
        AggiungiTesto(documento, CodificaWindows1252(QString::fromUtf8(colonna.Intestazione)));
        documento += "</td>";
    }
    documento += "</tr>";
    if (!scrivi(QByteArrayView(documento.data(), std::ssize(documento))))
        return false;

    // The data rows are made in stretches, several side by side in a long
    // document, and handed on in order while the next ones are made. Each
    // stretch is made into room of a stretch already written, or new room as
    // big as the last one made needed: a few big stores serve the whole document.
    std::atomic<std::size_t> misura{0}; // of the last stretch made
    const auto componi = [&](TTesto tratto, qsizetype da, qsizetype a) {
        QByteArray testo;
        for (qsizetype r = da; r < a; ++r) {
            tratto += "<tr>"sv;
            for (qsizetype c = 0; c < std::ssize(colonne); ++c)
                AggiungiCella(tratto, colonne[static_cast<std::size_t>(c)], cella(r, c, testo));
            tratto += "</tr>"sv;
        }
        misura.store(tratto.size(), std::memory_order_relaxed);
        return tratto;
    };
    const qsizetype inVolo = 2 * Tratti(righe);
    std::deque<std::future<TTesto>> pronti;
    std::vector<TTesto> scritti; // room to make the next stretches in
    qsizetype prossima = 0;
    const auto avvia = [&] {
        const qsizetype fine = std::min(righe, prossima + RigheTratto);
        TTesto tratto;
        if (!scritti.empty()) {
            // Its room, an eighth above a stretch, stays as it is: a reserve
            // just above it would double it.
            tratto = std::move(scritti.back());
            scritti.pop_back();
            tratto.clear();
        } else {
            const std::size_t prevista = misura.load(std::memory_order_relaxed);
            tratto.reserve(prevista + prevista / 8);
        }
        const bool insieme = inVolo > 2 && prossima > 0;
        pronti.push_back(std::async(insieme ? std::launch::async : std::launch::deferred, componi, std::move(tratto),
                                    prossima, fine));
        prossima = fine;
    };
    while (prossima < righe && std::ssize(pronti) < inVolo) {
        avvia();
        if (pronti.size() == 1)
            pronti.front().wait();
    }
    while (!pronti.empty()) {
        TTesto tratto = pronti.front().get();
        pronti.pop_front();
        if (prossima < righe)
            avvia();
        if (!scrivi(QByteArrayView(tratto.data(), std::ssize(tratto)))) {
            for (std::future<TTesto> &altro : pronti)
                altro.wait();
            return false;
        }
        scritti.push_back(std::move(tratto));
    }
    return scrivi(Chiusura);
}

QByteArray FoglioEsportazione(const QString &nomeFoglio, std::span<const TColonnaFoglio> colonne,
                              const QList<QStringList> &righe)
{
    QByteArray documento;
    const bool scritto = ScriviFoglioEsportazione(
        nomeFoglio, colonne, righe.size(),
        [&](qsizetype r, qsizetype c, QByteArray &testo) -> QByteArrayView {
            const QStringList &riga = righe[r];
            testo = c < riga.size() ? CodificaWindows1252(riga[c]) : QByteArray();
            return testo;
        },
        [&](QByteArrayView pezzo) {
            documento.append(pezzo);
            return true;
        });
    Q_ASSERT(scritto);
    return documento;
}

bool SalvaFoglioEsportazione(const QString &percorso, const QString &nomeFoglio,
                             std::span<const TColonnaFoglio> colonne, qsizetype righe,
                             const TCellaFoglio &cella)
{
    return SalvaFile(percorso, [&](const TScriviPezzo &scrivi) {
        return ScriviFoglioEsportazione(nomeFoglio, colonne, righe, cella, scrivi);
    });
}
