#pragma once

#include "common/Archivio.h"
#include "common/Dialogo.h"
#include "common/Messaggi.h"
#include "common/RiepilogoDati.h"
#include "common/RigheSchede.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class TModelloElenco;
class TCaselle;

// The list windows: lines of fixed-width text built from archive records,
// shown in a monospaced list, searched line by line, printed through the
// list report, and in most of them loaded back into a card by a double-click.

// --- Lines ---------------------------------------------------------------

// Appends a padded column: the trimmed text followed by blanks, cut to larghezza.
void AccodaColonna(QString &riga, QStringView testo, int larghezza);
// Appends two fields in one column: the first trimmed, a blank, the second
// trimmed, padded and cut to larghezza; a blank first field leaves a leading blank.
void AccodaColonnaUnita(QString &riga, QStringView primo, QStringView secondo, int larghezza);
// Appends a text as it is.
void AccodaTesto(QString &riga, QStringView testo);

// One piece of a line: a fixed text, a padded column of a field, a joined
// column of two fields, or the last field trimmed and unpadded.
struct TPezzoRiga {
    enum class TTipo { Testo, Colonna, Unita, Coda };
    TTipo Tipo;
    QStringView Testo;
    int Campo = -1;
    int Secondo = -1;
    int Larghezza = 0;
};
constexpr TPezzoRiga PezzoTesto(QStringView testo) { return {TPezzoRiga::TTipo::Testo, testo}; }
constexpr TPezzoRiga PezzoColonna(int campo, int larghezza)
{
    return {TPezzoRiga::TTipo::Colonna, {}, campo, -1, larghezza};
}
constexpr TPezzoRiga PezzoUnita(int primo, int secondo, int larghezza)
{
    return {TPezzoRiga::TTipo::Unita, {}, primo, secondo, larghezza};
}
constexpr TPezzoRiga PezzoCoda(int campo) { return {TPezzoRiga::TTipo::Coda, {}, campo}; }

// A line made of its pieces, in order; a code below 32 inside a field
// (a line break) becomes a blank, so the line stays one line.
QString ComponiRiga(const TFonteCampi &fonte, std::span<const TPezzoRiga> pezzi);

// --- Matching and order --------------------------------------------------

// True when chiave occurs in testo, the letters a to z matching A to Z and
// every other character only itself. An empty key occurs everywhere.
bool ContieneAZ(QStringView testo, QStringView chiave);
// The same over Windows-1252 bytes (a stored field compared undecoded).
bool ContieneAZ(QByteArrayView testo, QByteArrayView chiave);

// The positions of the lines in the order of sorted lists: character codes
// after turning a to z into A to Z, a line that is the start of a longer one
// first, lines equal in it keeping their order. Each line is built once, and
// once more when its first twelve characters tie with another line's.
std::vector<qint32> OrdineRighe(const TRigheElenco &righe);

// --- Find-next -----------------------------------------------------------

// The line that find-next selects among the lines numbered from 0 to
// numero - 1, each built by riga when it is tested; -1 when there is none.
// selezionata is the selected line (-1 for none, which counts as line 0). The key is the
// find text as typed; the same key as ultimaChiave goes on after the
// selected line and wraps around, a new key starts from line 0 without
// wrapping; a key empty after trimming matches nothing. The selection stays when nothing
// matches. ultimaChiave becomes the key.
int TrovaSuccessivo(int numero, const std::function<QString(int)> &riga, int selezionata,
                    const QString &testoTrova, QString &ultimaChiave);

// --- Archive scans -------------------------------------------------------

// A criterion of a search: the field it is matched against and its text as typed.
struct TCriterio {
    int Campo;
    QString Testo;
};

// The lines of the records, in file order, in which every criterion that is
// not blank occurs in its field (ContieneAZ); all blank lists every record.
// Nothing when the archive cannot be opened or read.
std::optional<TRigheSchede> RicercaSchede(const QString &nomeFile, const TTracciato &tracciato,
                                          const QList<TCriterio> &criteri,
                                          const TCostruttoreRiga &riga);

// Finds a list line again: scheda gets the last record of the archive whose
// line equals riga, both trimmed, and the result is its number; 0 when no
// record has that line. Nothing when the archive cannot be opened or read.
std::optional<qint64> CercaRiga(const QString &nomeFile, const QString &riga,
                                const TCostruttoreRiga &costruisci, TScheda &scheda);

// --- The list behaviour --------------------------------------------------

// The shared part of every list window, over its list lstRecords and its
// find box txtTrova: filling, find-next with its UltimaChiave, selection,
// and printing through the list report frxReport.
class TElenco : public QObject
{
    Q_OBJECT
public:
    TElenco(QListView *lstRecords, QLineEdit *txtTrova, QWidget *finestra);

    QString UltimaChiave;
    TRiepilogoDati frxReport;

    // What every list window does when shown: no key, line 0 selected when
    // there is one, the find box emptied.
    void Inizia();

    // Shows the lines in one go: sorted unless ordinate is false, "Courier
    // New" of that size, black, items larghezza wide, scroll bars shown.
    // Lines of records are built when sorted, painted, searched or printed,
    // and none is kept.
    void Riempi(QStringList righe, int punti, int larghezza, bool ordina = true);
    void Riempi(TRigheSchede righe, int punti, int larghezza, bool ordina = true);
    // Empties the list and hands the memory its lines held back to the system.
    void Svuota();
    // The number of lines, one line, and every line, in list order.
    qsizetype NumeroRighe() const;
    QString Riga(qsizetype i) const;
    QStringList Righe() const;

    // The selected line, -1 when none.
    int Selezionata() const;
    void Seleziona(int riga);

    // Find-next with the text of txtTrova. On an empty list the notice
    // "Ricerca non applicabile: ..." in a box of that kind.
    void Trova(Messaggi::Tipo avvisoListaVuota = Messaggi::Tipo::Messaggio);

    // Prints the lines, then chiusura, under titolo; false when nothing was printed.
    bool Stampa(const QString &titolo, const QStringList &chiusura = {});

private:
    QListView *lista;
    QLineEdit *txtTrova;
    QWidget *finestra;
    TModelloElenco *modello;

    void Mostra(std::shared_ptr<const TRigheElenco> righe, int punti, int larghezza, bool ordina);
};

// --- The dialog members --------------------------------------------------

namespace Ui {
class TfrmElenco;
}

// The list windows that open as dialogs over a card: the results panel
// panContainer with the find row, the list, "Chiudi" and "Stampa"; Return in
// the find box moves to "Trova"; a double-click on a line loads its record
// into the card and closes the window.
class TfrmElenco : public TfrmDialogo
{
    Q_OBJECT
public:
    explicit TfrmElenco(QWidget *parent = nullptr);
    ~TfrmElenco() override;

    TElenco &Elenco() { return *elenco; }
    TRiepilogoDati &frxReport() { return elenco->frxReport; }

    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    // Set by the member: the picture of the strip, the print title, and the
    // archive and line builder the double-click rebuilds lines with.
    void ImpostaStriscia(const QString &immagine);
    void ImpostaTitoloStampa(const QString &titolo) { titoloStampa = titolo; }
    void ImpostaRicarica(const QString &nomeFile, const TTracciato &tracciato, TCostruttoreRiga riga);

    // Called with the record found again by a double-click and its number.
    virtual void CaricaScheda(const TScheda &scheda, qint64 numero);

    // Run each time the window is shown, after the family's own steps.
    virtual void FormShow() {}
    // Run when the window closes, after the list is emptied.
    virtual void FormClose() {}

    QWidget *PannelloRisultati() const;
    // A panel over the same area as the results panel, under the picture strip.
    QWidget *AggiungiPannello(const QString &nome);
    // Shows the results panel with the find box emptied and focused.
    void MostraRisultati();
    // Items of this size and width.
    int punti = 11;
    int larghezza = 1400;

    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    Ui::TfrmElenco *ui;
    TElenco *elenco;
    TCaselle *caselle;
    QString titoloStampa;
    QString fileRicarica;
    const TTracciato *tracciatoRicarica = nullptr;
    TCostruttoreRiga rigaRicarica;
};
