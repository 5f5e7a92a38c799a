/*
 * Shows text lines in a monospaced list view, with find, print and a double-click that reloads the
 * record a line came from. Lines are not stored as strings: TModelloElenco holds a shared
 * TRigheElenco source and an optional order, and builds each row when asked, ComponiRiga building
 * a line from fixed-width pieces of a field source. OrdineRighe sorts lines with a to z folded,
 * twelve characters at a time, in stretches run side by side through PerTratti. TrovaSuccessivo
 * and RicercaSchede test lines and records with the same folded substring search, and TElenco ties
 * model, view and find box together for TfrmElenco.
 */
#include "common/Elenco.h"
#include "ui_Elenco.h"

#include "common/Caratteri.h"
#include "common/Caselle.h"
#include "common/Formati.h"
#include "common/Memoria.h"
#include "common/Testi.h"
#include "common/Tratti.h"

#include <QFrame>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace {

char16_t Codice(QChar c)
{
    return c.unicode();
}

char16_t Codice(char c)
{
    return static_cast<unsigned char>(c);
}

char16_t PiegaAZ(char16_t c)
{
    // Only a to z fold, 32 code points down; accented letters and other scripts compare as they
    // are.
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// One substring search for texts and for bytes.
template <typename Vista>
bool ContieneAZIn(Vista testo, Vista chiave)
{
    // A byte is widened as unsigned, so a byte above 127 keeps its value and is never folded.
    const auto codice = [](auto c) { return PiegaAZ(static_cast<char16_t>(Codice(c))); };
    const qsizetype m = chiave.size();
    // An empty key matches any text, the empty one included.
    if (m == 0)
        return true;
    const char16_t primo = codice(chiave[0]);
    // Each start whose first code matches is checked on: key "AB" in "xab" matches at position 1
    // after folding.
    for (qsizetype i = 0; i + m <= testo.size(); ++i) {
        if (codice(testo[i]) != primo)
            continue;
        qsizetype j = 1;
        while (j < m && codice(testo[i + j]) == codice(chiave[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

// Every item of a list as wide as the list says; with uniform item sizes
// the view asks the first item only.
class TDelegatoRiga : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width every row reports until Mostra sets one.
    int larghezza = 1400;

    QSize sizeHint(const QStyleOptionViewItem &opzioni, const QModelIndex &indice) const override
    {
        QSize misura = QStyledItemDelegate::sizeHint(opzioni, indice);
        misura.setWidth(larghezza);
        return misura;
    }
};

// Copies as much of testo as fits from colonna up to fine; returns where it stopped.
QChar *CopiaFinoA(QChar *colonna, QChar *fine, QStringView testo)
{
    // A text longer than the room left is cut; nothing is written past fine.
    const qsizetype n = std::min<qsizetype>(testo.size(), fine - colonna);
    return std::copy_n(testo.data(), n, colonna);
}

// Makes room for a column of larghezza at the end of riga, filled with blanks.
QChar *NuovaColonna(QString &riga, int larghezza)
{
    const qsizetype inizio = riga.size();
    // The new column starts as blanks, so a shorter text leaves it padded.
    riga.resize(inizio + larghezza, QLatin1Char(' '));
    return riga.data() + inizio;
}

const QString ListaVuota = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The magnifier beside the find box.
QPixmap Lente(QSize misura)
{
    QPixmap figura(misura);
    figura.fill(Qt::transparent);
    QPainter g(&figura);
    g.setRenderHint(QPainter::Antialiasing);
    // The figure is drawn on a 36 by 36 grid scaled to the label's size.
    g.scale(misura.width() / 36.0, misura.height() / 36.0);
    g.setPen(QPen(QColor(0x1f, 0x3b, 0x63), 5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(22, 22), QPointF(32, 32));
    g.setPen(QPen(QColor(0x1f, 0x3b, 0x63), 3));
    g.setBrush(QColor(0xdf, 0xe8, 0xf4));
    g.drawEllipse(QPointF(14, 14), 10, 10);
    return figura;
}

} // namespace

// The list's rows: each line built from the lines' source when the view asks for it.
class TModelloElenco : public QAbstractListModel, public TRigheElenco
{
public:
    using QAbstractListModel::QAbstractListModel;

    // The lines shown in the order of ordine (file order when it is empty).
    void Imposta(std::shared_ptr<const TRigheElenco> nuove, std::vector<qint32> nuovoOrdine)
    {
        beginResetModel();
        righe = std::move(nuove);
        ordine = std::move(nuovoOrdine);
        endResetModel();
    }

    int rowCount(const QModelIndex &genitore = {}) const override
    {
        // A model with no source, as after Svuota, has no rows; a valid parent has none, the list
        // being flat.
        return genitore.isValid() || !righe ? 0 : static_cast<int>(righe->size());
    }

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        if (!indice.isValid() || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole))
            return {};
        return Riga(indice.row());
    }

    // As a TRigheElenco the model gives its rows in display order, which TElenco::Riga and Righe
    // read.
    qsizetype size() const override { return rowCount(); }

    QString Riga(qsizetype i) const override
    {
        return righe->Riga(ordine.empty() ? i : ordine[static_cast<std::size_t>(i)]);
    }

private:
    std::shared_ptr<const TRigheElenco> righe;
    std::vector<qint32> ordine;
};

void AccodaTesto(QString &riga, QStringView testo)
{
    const qsizetype inizio = riga.size();
    // Grows by the text's length and copies into the new tail; every new slot is overwritten, so
    // no fill is needed.
    riga.resize(inizio + testo.size());
    std::copy_n(testo.data(), testo.size(), riga.data() + inizio);
}

QString ComponiRiga(const TFonteCampi &fonte, std::span<const TPezzoRiga> pezzi)
{
    // thread_local so that lines built in parallel, as in OrdineRighe and TrovaSuccessivo, never
    // share a buffer, while each thread reuses its capacity across calls.
    thread_local QString primo, secondo; // decoded into the same buffers piece after piece
    QString riga;
    riga.reserve(192);
    for (const TPezzoRiga &pezzo : pezzi) {
        switch (pezzo.Tipo) {
        case TPezzoRiga::TTipo::Testo:
            AccodaTesto(riga, pezzo.Testo);
            break;
        // A column always takes exactly Larghezza characters: the trimmed field, cut or padded
        // with blanks.
        case TPezzoRiga::TTipo::Colonna:
            fonte.Leggi(pezzo.Campo, primo);
            AccodaColonna(riga, primo, pezzo.Larghezza);
            break;
        // Two fields share one column, joined by a blank and cut together at its width.
        case TPezzoRiga::TTipo::Unita:
            fonte.Leggi(pezzo.Campo, primo);
            fonte.Leggi(pezzo.Secondo, secondo);
            AccodaColonnaUnita(riga, primo, secondo, pezzo.Larghezza);
            break;
        // The trimmed field appended at its own length, with no padding.
        case TPezzoRiga::TTipo::Coda:
            fonte.Leggi(pezzo.Campo, primo);
            AccodaTesto(riga, TrimView(primo));
            break;
        }
    }
    // A line break or other control code inside a field stays on its line, as a blank.
    QChar *const fine = riga.data() + riga.size();
    // A field holding a carriage return and a line feed shows two blanks.
    std::replace_if(riga.data(), fine, [](QChar c) { return c.unicode() < 32; }, QLatin1Char(' '));
    return riga;
}

void AccodaColonna(QString &riga, QStringView testo, int larghezza)
{
    QChar *colonna = NuovaColonna(riga, larghezza);
    CopiaFinoA(colonna, colonna + larghezza, TrimView(testo));
}

void AccodaColonnaUnita(QString &riga, QStringView primo, QStringView secondo, int larghezza)
{
    QChar *colonna = NuovaColonna(riga, larghezza);
    QChar *const fine = colonna + larghezza;
    colonna = CopiaFinoA(colonna, fine, TrimView(primo));
    // When the first field fills the column, the blank and the second field are dropped,
    // CopiaFinoA copying nothing once no room is left.
    colonna = CopiaFinoA(colonna, fine, u" ");
    CopiaFinoA(colonna, fine, TrimView(secondo));
}

bool ContieneAZ(QStringView testo, QStringView chiave)
{
    return ContieneAZIn(testo, chiave);
}

bool ContieneAZ(QByteArrayView testo, QByteArrayView chiave)
{
    return ContieneAZIn(testo, chiave);
}

namespace {

// A line's place in the sort: twelve characters of it from some point on,
// folded, and how many characters it has from there.
struct TChiave {
    static constexpr qsizetype Tratto = 12;
    std::array<char16_t, Tratto> pezzo;
    qint32 resto;
    qint32 riga;
};

// scarto is where the piece starts; resto counts the characters from there, 0 past the end: a
// 20-character line at scarto 12 gets resto 8, eight folded characters and four zeros.
void Carica(TChiave &chiave, QStringView riga, qsizetype scarto)
{
    const qsizetype resto = std::max<qsizetype>(0, riga.size() - scarto);
    chiave.resto = static_cast<qint32>(std::min<qsizetype>(resto, std::numeric_limits<qint32>::max()));
    const qsizetype n = std::min(resto, TChiave::Tratto);
    for (qsizetype j = 0; j < n; ++j)
        chiave.pezzo[static_cast<std::size_t>(j)] = PiegaAZ(riga[scarto + j].unicode());
    std::fill(chiave.pezzo.begin() + n, chiave.pezzo.end(), u'\0');
}

// Sorts chiavi[da, a) by their pieces, a line that ends within its piece
// before the longer lines that go on alike, equal keys keeping their order;
// gives the runs left tied: keys whose lines both go on past the piece.
std::vector<std::pair<std::size_t, std::size_t>> OrdinaPezzi(TVettoreGrande<TChiave> &chiavi, std::size_t da,
                                                            std::size_t a)
{
    const auto precede = [](const TChiave &x, const TChiave &y) {
        // Only characters both keys have are compared; if they agree, the shorter rest goes first
        // only when one of them ends within the piece, so "ABCDE" (resto 5) precedes the same
        // start with resto 30, while two keys that both go on past the piece stay equal.
        const qsizetype n = std::min<qsizetype>({x.resto, y.resto, TChiave::Tratto});
        for (qsizetype j = 0; j < n; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            if (x.pezzo[k] != y.pezzo[k])
                return x.pezzo[k] < y.pezzo[k];
        }
        return n < TChiave::Tratto && x.resto < y.resto;
    };
    // A long run is sorted in stretches side by side, then merged in order.
    const auto inizio = chiavi.begin() + static_cast<std::ptrdiff_t>(da);
    std::mutex blocco;
    std::vector<int> confini{0};
    // Each stretch sorts on its own; the mutex guards only the list of stretch ends, which arrive
    // in any order and are sorted next.
    PerTratti(static_cast<int>(a - da), [&](int primo, int oltre) {
        std::stable_sort(inizio + primo, inizio + oltre, precede);
        const std::lock_guard<std::mutex> chiuso(blocco);
        confini.push_back(oltre);
    });
    std::sort(confini.begin(), confini.end());
    // Neighbouring stretches merge in pairs, an odd one carried over, until one range remains:
    // ends {0,10,20,30} become {0,20,30}, then {0,30}. inplace_merge is stable, so equal keys keep
    // their order across stretches.
    while (confini.size() > 2) {
        std::vector<int> uniti{0};
        for (std::size_t i = 0; i + 1 < confini.size(); i += 2) {
            if (i + 2 < confini.size()) {
                std::inplace_merge(inizio + confini[i], inizio + confini[i + 1], inizio + confini[i + 2], precede);
                uniti.push_back(confini[i + 2]);
            } else {
                uniti.push_back(confini[i + 1]);
            }
        }
        confini = std::move(uniti);
    }
    // Tied means both lines go on past the piece with equal pieces; keys that differ only in where
    // they end are already ordered.
    const auto pari = [](const TChiave &x, const TChiave &y) {
        return x.resto >= TChiave::Tratto && y.resto >= TChiave::Tratto && x.pezzo == y.pezzo;
    };
    std::vector<std::pair<std::size_t, std::size_t>> corse;
    for (std::size_t i = da; i < a;) {
        std::size_t fine = i + 1;
        while (fine < a && pari(chiavi[i], chiavi[fine]))
            ++fine;
        // Only runs of two or more need another pass.
        if (fine - i > 1)
            corse.emplace_back(i, fine);
        i = fine;
    }
    return corse;
}

} // namespace

std::vector<qint32> OrdineRighe(const TRigheElenco &righe)
{
    // Each line is built once and sorted by its first twelve characters.
    // The lines left tied are built once more, kept whole, and each tied run
    // sorted by the next twelve characters, and so on while any stay tied.
    TVettoreGrande<TChiave> chiavi(static_cast<std::size_t>(righe.size()));
    // Each key remembers its line number, so the sorted keys give the order directly.
    PerTratti(static_cast<int>(chiavi.size()), [&](int da, int a) {
        for (qint32 i = da; i < a; ++i) {
            TChiave &chiave = chiavi[static_cast<std::size_t>(i)];
            chiave.riga = i;
            Carica(chiave, righe.Riga(i), 0);
        }
    });
    std::vector<std::pair<std::size_t, std::size_t>> corse = OrdinaPezzi(chiavi, 0, chiavi.size());
    // The tied lines are copied side by side into one block taken by this
    // thread (their lengths known from the first pass), so that it goes back
    // to the system whole; by number, where each stands in it.
    struct TPosto {
        qsizetype inizio;
        qint32 lunghezza;
    };
    // Indexed by line number, so as long as the whole list, and only when some lines tied.
    TVettoreGrande<TPosto> posti(corse.empty() ? 0 : chiavi.size());
    TVettoreGrande<char16_t> intere;
    const auto intera = [&](qint32 riga) {
        const TPosto &posto = posti[static_cast<std::size_t>(riga)];
        return QStringView(intere.data() + posto.inizio, posto.lunghezza);
    };
    for (qsizetype scarto = TChiave::Tratto; !corse.empty(); scarto += TChiave::Tratto) {
        std::vector<std::size_t> tenute; // where the tied lines stand
        for (const auto &[da, a] : corse) {
            for (std::size_t k = da; k < a; ++k)
                tenute.push_back(k);
        }
        // Tied lines are built whole only on the first extra pass; later passes read the copies
        // kept in intere.
        const bool prima = scarto == TChiave::Tratto;
        if (prima) {
            qsizetype totale = 0;
            for (const std::size_t k : tenute) {
                // Each slot is as long as the line's resto from the first pass, which, taken at
                // scarto 0, is its full length.
                posti[static_cast<std::size_t>(chiavi[k].riga)] = {totale, chiavi[k].resto};
                totale += chiavi[k].resto;
            }
            intere.resize(static_cast<std::size_t>(totale));
        }
        PerTratti(static_cast<int>(tenute.size()), [&](int da, int a) {
            for (int t = da; t < a; ++t) {
                TChiave &chiave = chiavi[tenute[static_cast<std::size_t>(t)]];
                if (prima) {
                    const QString riga = righe.Riga(chiave.riga);
                    TPosto &posto = posti[static_cast<std::size_t>(chiave.riga)];
                    // A line built shorter now than the first time has only its current characters
                    // copied and kept.
                    posto.lunghezza = static_cast<qint32>(std::min<qsizetype>(posto.lunghezza, riga.size()));
                    std::copy_n(riga.utf16(), posto.lunghezza, intere.data() + posto.inizio);
                }
                // Reloads the key with the next twelve characters of the kept copy.
                Carica(chiave, intera(chiave.riga), scarto);
            }
        });
        std::vector<std::pair<std::size_t, std::size_t>> ancora;
        for (const auto &[da, a] : corse) {
            // Each run is re-sorted within its own bounds, so lines outside it stay put; runs
            // still tied go to the next pass.
            const auto restano = OrdinaPezzi(chiavi, da, a);
            ancora.insert(ancora.end(), restano.cbegin(), restano.cend());
        }
        corse = std::move(ancora);
    }

    std::vector<qint32> ordine;
    ordine.reserve(chiavi.size());
    // The keys stand in display order; their line numbers form the order the model uses.
    for (const TChiave &chiave : chiavi)
        ordine.push_back(chiave.riga);
    return ordine;
}

int TrovaSuccessivo(int n, const std::function<QString(int)> &riga, int selezionata,
                    const QString &testoTrova, QString &ultimaChiave)
{
    // An empty list has no line to give.
    if (n == 0)
        return -1;
    if (selezionata < 0 || selezionata >= n)
        selezionata = 0;
    const QString chiave = MaiuscoleAZ(testoTrova);
    const bool stessaChiave = chiave == ultimaChiave;
    // The key is remembered even when blank, so the next search with the same text continues.
    ultimaChiave = chiave;
    // A blank key leaves the selection as it is.
    if (Trim(chiave).isEmpty())
        return selezionata;
    // The same key goes on after the selected line and tests it last;
    // a new key tests from line 0 to the last.
    const auto linea = [&](int passo) { return stessaChiave ? (selezionata + 1 + passo) % n : passo; };
    // Lines are built as they are tested: a long list is tested in stretches
    // side by side, and the first match in that order wins.
    std::atomic<int> primo{n};
    const auto cerca = [&](int da, int a) {
        for (int passo = da; passo < a && passo < primo.load(std::memory_order_relaxed); ++passo) {
            if (ContieneAZ(riga(linea(passo)), chiave)) {
                int prima = primo.load();
                while (passo < prima && !primo.compare_exchange_weak(prima, passo)) {
                }
                return;
            }
        }
    };
    PerTratti(n, cerca);
    // No match leaves the selection where it was.
    return primo < n ? linea(primo) : selezionata;
}

std::optional<TRigheSchede> RicercaSchede(const QString &nomeFile, const TTracciato &tracciato,
                                          const QList<TCriterio> &criteri,
                                          const TCostruttoreRiga &riga)
{
    // Criteria with a blank text are dropped, so they filter nothing.
    QList<TCriterio> attivi;
    for (const TCriterio &criterio : criteri) {
        if (!Trim(criterio.Testo).isEmpty())
            attivi.append(criterio);
    }
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, tracciato);
    // nullopt marks an archive that could not be opened or read, apart from a search with no hits,
    // which gives an empty result.
    if (!archivio)
        return std::nullopt;
    TRigheSchede righe(riga);
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        // With no active criterion every record is taken.
        const bool scelta = std::all_of(attivi.cbegin(), attivi.cend(), [&](const TCriterio &criterio) {
            return ContieneAZ(lettore.Campo(criterio.Campo), criterio.Testo);
        });
        if (scelta)
            righe.Aggiungi(lettore);
    }
    // A read error discards whatever was gathered before it.
    if (lettore.Errore())
        return std::nullopt;
    return righe;
}

std::optional<qint64> CercaRiga(const QString &nomeFile, const QString &riga,
                                const TCostruttoreRiga &costruisci, TScheda &scheda)
{
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, scheda.Tracciato());
    if (!archivio)
        return std::nullopt;
    // Lines compare trimmed; each match overwrites trovata and the scheda, so the last matching
    // record wins, and trovata stays 0 when none matched.
    const QString cercata = Trim(riga);
    qint64 trovata = 0;
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva()) {
        if (Trim(costruisci(lettore)) == cercata) {
            trovata = lettore.Numero();
            lettore.Leggi(scheda);
        }
    }
    if (lettore.Errore())
        return std::nullopt;
    return trovata;
}

TElenco::TElenco(QListView *lstRecords, QLineEdit *txtTrova, QWidget *finestra)
    : QObject(finestra), lista(lstRecords), txtTrova(txtTrova), finestra(finestra),
      modello(new TModelloElenco(this))
{
    lista->setModel(modello);
    lista->setItemDelegate(new TDelegatoRiga(lista));
    // Uniform sizes let the view ask the delegate once, which is where the fixed row width takes
    // hold.
    lista->setUniformItemSizes(true);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista->setWordWrap(false);
    lista->setTextElideMode(Qt::ElideNone);
    QPalette colori = lista->palette();
    colori.setColor(QPalette::Text, Qt::black);
    lista->setPalette(colori);
}

void TElenco::Inizia()
{
    UltimaChiave.clear();
    if (NumeroRighe() > 0)
        Seleziona(0);
    txtTrova->clear();
}

void TElenco::Riempi(QStringList righe, int punti, int larghezza, bool ordina)
{
    Mostra(std::make_shared<TRigheTesto>(std::move(righe)), punti, larghezza, ordina);
}

void TElenco::Riempi(TRigheSchede righe, int punti, int larghezza, bool ordina)
{
    Mostra(std::make_shared<TRigheSchede>(std::move(righe)), punti, larghezza, ordina);
}

void TElenco::Mostra(std::shared_ptr<const TRigheElenco> righe, int punti, int larghezza, bool ordina)
{
    std::vector<qint32> ordine;
    // The order is computed from the new source before the model switches to it.
    if (ordina)
        ordine = OrdineRighe(*righe);
    lista->setFont(Carattere(QStringLiteral("Courier New"), punti));
    // The delegate installed by the constructor takes the new row width.
    static_cast<TDelegatoRiga *>(lista->itemDelegate())->larghezza = larghezza;
    modello->Imposta(std::move(righe), std::move(ordine));
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TElenco::Svuota()
{
    modello->Imposta(nullptr, {});
    // The model lets go of its source before RestituisciMemoria is called.
    RestituisciMemoria();
}

qsizetype TElenco::NumeroRighe() const
{
    return modello->rowCount();
}

QString TElenco::Riga(qsizetype i) const
{
    return modello->Riga(i);
}

QStringList TElenco::Righe() const
{
    return modello->Testi();
}

int TElenco::Selezionata() const
{
    const QModelIndexList scelte = lista->selectionModel()->selectedIndexes();
    // Single selection, so the first selected index is the only one.
    return scelte.isEmpty() ? -1 : scelte.first().row();
}

void TElenco::Seleziona(int riga)
{
    const QModelIndex indice = modello->index(riga);
    // ClearAndSelect on the current index keeps the current row and the selection on the same
    // line.
    lista->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    lista->scrollTo(indice);
}

void TElenco::Trova(Messaggi::Tipo avvisoListaVuota)
{
    if (NumeroRighe() == 0) {
        Messaggi::Mostra(avvisoListaVuota, ListaVuota);
        return;
    }
    int selezionata = Selezionata();
    if (selezionata < 0) {
        selezionata = 0;
        Seleziona(0);
    }
    const int trovata = TrovaSuccessivo(static_cast<int>(NumeroRighe()), [this](int i) { return Riga(i); },
                                        selezionata, txtTrova->text(), UltimaChiave);
    // Reselects only on a change, so a failed search leaves the view as it is.
    if (trovata != selezionata)
        Seleziona(trovata);
}

bool TElenco::Stampa(const QString &titolo, const QStringList &chiusura)
{
    // The list in display order, followed by the closing lines.
    return StampaElenco(frxReport, titolo, Righe() + chiusura, finestra);
}

TfrmElenco::TfrmElenco(QWidget *parent) : TfrmDialogo(parent), ui(new Ui::TfrmElenco)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    ImpostaFormatiProgramma();
    elenco = new TElenco(ui->lstRecords, ui->txtTrova, this);
    caselle = new TCaselle(this);
    // The find box takes any characters with no limit and no highlight; Return goes to the Find
    // button instead of along the chain.
    caselle->Aggiungi(ui->txtTrova, 0, TCaselle::Tasti::Tutti, false);
    caselle->ImpostaSuccessivo(ui->txtTrova, ui->btnTrova);
    ui->imgLente->setPixmap(Lente(ui->imgLente->size()));
    // On the viewport because a list view's mouse events reach its viewport.
    ui->lstRecords->viewport()->installEventFilter(this);

    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmElenco::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmElenco::btnStampaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmElenco::btnChiudiClick);
}

TfrmElenco::~TfrmElenco()
{
    delete ui;
}

void TfrmElenco::ImpostaStriscia(const QString &immagine)
{
    ui->imgBarra->setPixmap(QPixmap(immagine));
}

void TfrmElenco::ImpostaRicarica(const QString &nomeFile, const TTracciato &tracciato, TCostruttoreRiga riga)
{
    fileRicarica = nomeFile;
    tracciatoRicarica = &tracciato;
    rigaRicarica = std::move(riga);
}

// Does nothing here; the double-click passes it the found record and its number.
void TfrmElenco::CaricaScheda(const TScheda &, qint64) {}

QWidget *TfrmElenco::PannelloRisultati() const
{
    return ui->panContainer;
}

QWidget *TfrmElenco::AggiungiPannello(const QString &nome)
{
    auto *pannello = new QFrame(this);
    pannello->setObjectName(nome);
    // The new panel takes the results panel's place, and the logo is raised to stay above it.
    pannello->setGeometry(ui->panContainer->geometry());
    ui->shpLogo->raise();
    return pannello;
}

void TfrmElenco::MostraRisultati()
{
    ui->panContainer->show();
    ui->txtTrova->clear();
    ui->txtTrova->setFocus();
}

void TfrmElenco::btnTrovaClick()
{
    elenco->Trova();
}

void TfrmElenco::btnStampaClick()
{
    elenco->Stampa(titoloStampa);
}

void TfrmElenco::btnChiudiClick()
{
    reject();
}

void TfrmElenco::lstRecordsDblClick()
{
    const int riga = elenco->Selezionata();
    // A line's record is looked up only after ImpostaRicarica; the window closes in any case.
    if (riga >= 0 && tracciatoRicarica) {
        TScheda scheda(*tracciatoRicarica);
        const std::optional<qint64> numero = CercaRiga(fileRicarica, elenco->Riga(riga), rigaRicarica, scheda);
        // A failed read, or no match (0), loads nothing.
        if (numero && *numero > 0)
            CaricaScheda(scheda, *numero);
    }
    reject();
}

void TfrmElenco::showEvent(QShowEvent *event)
{
    TfrmDialogo::showEvent(event);
    // A show the system sends, as on restoring a minimized window, must not reset the list and the
    // find box.
    if (event->spontaneous())
        return;
    elenco->Inizia();
    FormShow();
}

void TfrmElenco::done(int risultato)
{
    // accept and reject both pass here, so closing always empties the list and releases its
    // memory.
    elenco->Svuota();
    FormClose();
    TfrmDialogo::done(risultato);
}

bool TfrmElenco::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == ui->lstRecords->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        // Consumed, so the view does not act on the double-click too.
        return true;
    }
    return TfrmDialogo::eventFilter(oggetto, evento);
}
