#include "common/Esporta.h"
#include "ui_Esporta.h"

#include "common/Archivio.h"
#include "common/Cartella.h"
#include "common/Messaggi.h"
#include "common/OpenURL.h"
#include "common/RigaStato.h"

#include <QAbstractTableModel>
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

constexpr int AltezzaRiga = 21;

} // namespace

// The grid's rows: column 0 numbers them from 1, the member's columns follow;
// cells of the columns that are not read-only can be changed.
class TGrigliaEsporta : public QAbstractTableModel
{
public:
    TGrigliaEsporta(std::span<const TColonnaEsporta> colonne, QObject *parent)
        : QAbstractTableModel(parent), colonne(colonne)
    {
    }

    void Imposta(QList<QStringList> nuove)
    {
        beginResetModel();
        righe = std::move(nuove);
        endResetModel();
    }
    const QList<QStringList> &Righe() const { return righe; }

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
        if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)
            return {};
        if (indice.column() == 0)
            return QString::number(indice.row() + 1);
        return righe[indice.row()].value(indice.column() - 1);
    }

    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo) override
    {
        if (ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
            return false;
        QStringList &riga = righe[indice.row()];
        while (riga.size() < indice.column())
            riga.append(QString());
        riga[indice.column() - 1] = valore.toString();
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
        return sezione == 0 ? QStringLiteral("N.") : QString::fromUtf8(colonne[sezione - 1].Titolo);
    }

private:
    std::span<const TColonnaEsporta> colonne;
    QList<QStringList> righe;
};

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
    QList<QWidget *> sfondi{this, ui->panContainer, ui->shpSfondo, ui->panInfo, grd};
    sfondi += grd->findChildren<QWidget *>(); // viewport, headers, scroll bars
    for (QWidget *sfondo : sfondi)
        rigaStato->Svuota(sfondo);

}

TfrmEsporta::~TfrmEsporta()
{
    delete ui;
}

QString TfrmEsporta::PercorsoFile() const
{
    return PercorsoDati(QString::fromUtf8(descrizione.NomeFile));
}

void TfrmEsporta::showEvent(QShowEvent *event)
{
    TfrmDialogo::showEvent(event);
    if (!mostrata) {
        mostrata = true;
        FormShow();
    }
}

void TfrmEsporta::FormShow()
{
    QList<QStringList> righe;
    letturaCompleta = LeggiArchivio(righe);
    griglia->Imposta(std::move(righe));
}

bool TfrmEsporta::LeggiRighe(const QString &nomeFile, const TTracciato &tracciato,
                             QList<QStringList> &righe,
                             const std::function<QStringList(const TLettoreArchivio &)> &riga)
{
    std::optional<TArchivio> archivio = ApriArchivio(nomeFile, tracciato);
    if (!archivio)
        return false;
    righe.reserve(righe.size() + archivio->SchedeDaRiservare());
    TLettoreArchivio lettore(*archivio);
    while (lettore.Successiva())
        righe.append(riga(lettore));
    return !lettore.Errore();
}

void TfrmEsporta::cmdEsportaClick()
{
    if (!Messaggi::Domanda(DomandaEsporta))
        return;
    // A cell still being typed is exported as it shows.
    QTableView *grd = ui->grdRecords;
    if (QWidget *editor = grd->indexWidget(grd->currentIndex()))
        QMetaObject::invokeMethod(grd, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));

    // A grid that holds only part of the archive is not written as the whole of it.
    std::vector<TColonnaFoglio> colonne;
    for (const TColonnaEsporta &colonna : descrizione.Colonne)
        colonne.push_back(colonna.Foglio);
    const QString percorso = PercorsoFile();
    if (!letturaCompleta
        || !SalvaFoglioEsportazione(percorso,
                                    FoglioEsportazione(QString::fromUtf8(descrizione.NomeFoglio),
                                                       colonne, griglia->Righe()))) {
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
