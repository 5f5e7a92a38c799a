/*
 * Shows a member's archive as an editable grid and writes the grid to a spreadsheet file.
 * TGrigliaEsporta holds the rows as read, as stored bytes, and keeps each edited cell as text in a
 * hash keyed by row and column, so that the edit overrides the stored bytes. On the first show,
 * FormShow fills the grid through the member's LeggiArchivio, often by way of LeggiRighe, and
 * records whether the read was complete. cmdEsportaClick first commits any cell still being
 * edited, then writes the grid through SalvaFoglioEsportazione, reading every cell through Cella,
 * and offers to open the file.
 */
#include "common/Esporta.h"
#include "ui_Esporta.h"

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "common/Memoria.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/RigaStato.h"
#include "common/Testi.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>

#include <vector>

namespace {

const QString DomandaEsporta = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString DomandaApri = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\n"
    "Si vuole aprire il file di Excel?");
const QString ErroreEsporta =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");

// Row height in pixels, used as both the minimum and the default with fixed resizing, so rows can
// never be resized.
constexpr int AltezzaRiga = 21;

} // namespace

// The grid's rows: column 0 numbers them from 1, the member's columns follow;
// cells of the columns that are not read-only can be changed. The cells as
// read are kept as stored bytes, a changed cell as its text.
class TGrigliaEsporta : public QAbstractTableModel
{
public:
    TGrigliaEsporta(std::span<const TColonnaEsporta> colonne, QObject *parent)
        : QAbstractTableModel(parent), colonne(colonne)
    {
    }

    // Every stored edit is dropped together with the old rows, because edit keys are row and
    // column positions that would point into the new rows.
    void Imposta(TRigheGriglia nuove)
    {
        beginResetModel();
        righe = std::move(nuove);
        modificate.clear();
        endResetModel();
    }

    // Cell colonna (from 0: grid column 1) of row r as Windows-1252 bytes,
    // a changed cell encoded into testo.
    QByteArrayView Cella(qsizetype r, qsizetype colonna, QByteArray &testo) const
    {
        // When nothing has been edited, the hash lookup is skipped; the export calls this once for
        // every cell.
        if (!modificate.isEmpty()) {
            const auto modificata = modificate.constFind(Chiave(r, colonna));
            if (modificata != modificate.cend()) {
                testo = CodificaWindows1252(*modificata);
                return testo;
            }
        }
        return righe.Cella(r, colonna);
    }

    int rowCount(const QModelIndex &genitore = {}) const override
    {
        return genitore.isValid() ? 0 : static_cast<int>(righe.size());
    }
    int columnCount(const QModelIndex &genitore = {}) const override
    {
        return genitore.isValid() ? 0 : static_cast<int>(colonne.size()) + 1;
    }

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        // Column 0 is computed as row + 1, so it holds no stored data. Grid column c maps to
        // member column c - 1, and an edit wins over the stored bytes.
        if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)
            return {};
        if (indice.column() == 0)
            return QString::number(indice.row() + 1);
        const auto modificata = modificate.constFind(Chiave(indice.row(), indice.column() - 1));
        if (modificata != modificate.cend())
            return *modificata;
        return DecodificaWindows1252(righe.Cella(indice.row(), indice.column() - 1));
    }

    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo) override
    {
        // flags rejects column 0 and read-only columns, so only member columns can gain an entry
        // in modificate. A repeated edit of the same cell replaces the earlier one.
        if (ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
            return false;
        modificate.insert(Chiave(indice.row(), indice.column() - 1), valore.toString());
        emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &indice) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (indice.column() > 0 && !colonne[indice.column() - 1].SolaLettura)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override
    {
        if (orientamento != Qt::Horizontal || ruolo != Qt::DisplayRole)
            return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
        // Section 0 is titled "N."; every other section takes the member column's UTF-8 title.
        return sezione == 0 ? QStringLiteral("N.") : QString::fromUtf8(colonne[sezione - 1].Titolo);
    }

private:
    // A key is unique only while colonna stays below 256. For example, row 3, column 2 gives 3 *
    // 256 + 2 = 770.
    static qint64 Chiave(qsizetype r, qsizetype colonna) { return r * 256 + colonna; }

    std::span<const TColonnaEsporta> colonne;
    TRigheGriglia righe;
    QHash<qint64, QString> modificate;
};

// Only a reference to descrizione is kept, and the grid keeps a span of its columns, so the
// description must outlive the window.
TfrmEsporta::TfrmEsporta(const TDescrizioneEsporta &descrizione, QWidget *parent)
    : TfrmDialogo(parent), ui(new Ui::TfrmEsporta), descrizione(descrizione)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QString::fromUtf8(descrizione.Titolo));

    griglia = new TGrigliaEsporta(descrizione.Colonne, this);
    QTableView *grd = ui->grdRecords;
    grd->setModel(griglia);
    grd->verticalHeader()->hide();
    grd->verticalHeader()->setMinimumSectionSize(AltezzaRiga);
    grd->verticalHeader()->setDefaultSectionSize(AltezzaRiga);
    grd->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grd->horizontalHeader()->setHighlightSections(false);
    grd->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row-number column is 60 wide. Section i + 1 takes the width of member column i.
    grd->horizontalHeader()->resizeSection(0, 60);
    for (int i = 0; i < std::ssize(descrizione.Colonne); ++i)
        grd->horizontalHeader()->resizeSection(i + 1, descrizione.Colonne[i].Larghezza);

    connect(ui->cmdEsporta, &TImmagine::clicked, this, &TfrmEsporta::cmdEsportaClick);
    connect(ui->cmdGuida, &TImmagine::clicked, this, &TfrmEsporta::cmdGuidaClick);
    connect(ui->cmdEsci, &TImmagine::clicked, this, &TfrmEsporta::cmdEsciClick);

    auto *rigaStato = new TRigaStato(this, ui->panInfo);
    rigaStato->Suggerimento(ui->cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    rigaStato->Suggerimento(ui->cmdGuida,
                            QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    rigaStato->Suggerimento(ui->cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    // Svuota is applied to the window, its panels and the grid. It is also applied to every child
    // the grid has at this point.
    QList<QWidget *> sfondi{this, ui->panContainer, ui->shpSfondo, ui->panInfo, grd};
    sfondi += grd->findChildren<QWidget *>(); // viewport, headers, scroll bars
    for (QWidget *sfondo : sfondi)
        rigaStato->Svuota(sfondo);

}

TfrmEsporta::~TfrmEsporta()
{
    // The grid's rows let go now, so that their memory can go back to the system.
    griglia->Imposta({});
    // The memory is handed back only after the rows are released; ui is deleted last.
    RestituisciMemoria();
    delete ui;
}

QString TfrmEsporta::PercorsoFile() const
{
    return PercorsoDati(QString::fromUtf8(descrizione.NomeFile));
}

void TfrmEsporta::showEvent(QShowEvent *event)
{
    TfrmDialogo::showEvent(event);
    // The mostrata flag ensures the archive is read only on the first show. Later shows keep the
    // grid and any edits.
    if (!mostrata) {
        mostrata = true;
        FormShow();
    }
}

void TfrmEsporta::FormShow()
{
    TRigheGriglia righe;
    // The rows read before a failure are still shown, but letturaCompleta stays false and blocks
    // the export.
    letturaCompleta = LeggiArchivio(righe);
    griglia->Imposta(std::move(righe));
}

bool TfrmEsporta::LeggiRighe(const QString &nomeFile, const TTracciato &tracciato, TRigheGriglia &righe,
                             const std::function<void(const TLettoreArchivio &, TRigaEsporta &)> &riga)
{
    // The result is false when the archive cannot be opened. Otherwise it is the reader's error
    // state after the loop, and any records appended before an error remain in righe.
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, tracciato);
    if (!archivio)
        return false;
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva())
        righe.Aggiungi([&](TRigaEsporta &celle) { riga(lettore, celle); });
    return !lettore.Errore();
}

void TfrmEsporta::cmdEsportaClick()
{
    if (!Messaggi::Domanda(DomandaEsporta))
        return;
    // A cell still being typed is exported as it shows.
    QTableView *grd = ui->grdRecords;
    // commitData is a protected slot of the view, so it is reached through the meta-object system.
    // It pushes the open editor's text into the model through setData.
    if (QWidget *editor = grd->indexWidget(grd->currentIndex()))
        QMetaObject::invokeMethod(grd, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));

    // A grid that holds only part of the archive is not written as the whole of it.
    std::vector<TColonnaFoglio> colonne;
    for (const TColonnaEsporta &colonna : descrizione.Colonne)
        colonne.push_back(colonna.Foglio);
    const QString percorso = PercorsoFile();
    const auto cella = [this](qsizetype r, qsizetype colonna, QByteArray &testo) {
        return griglia->Cella(r, colonna, testo);
    };
    // An incomplete read short-circuits before any writing and shows the same notice as a failed
    // save.
    if (!letturaCompleta
        || !SalvaFoglioEsportazione(percorso, QString::fromUtf8(descrizione.NomeFoglio), colonne,
                                    griglia->rowCount(), cella)) {
        Messaggi::Messaggio(ErroreEsporta);
        return;
    }
    if (Messaggi::Domanda(DomandaApri))
        TMisc::Open(percorso);
}

void TfrmEsporta::cmdEsciClick()
{
    accept();
}
