/*
 * Runs a one-shot archive search window whose results panel stays hidden until a search succeeds.
 * The constructor builds the criteria and results panels. The member class must set up its form in
 * PannelloCriteri and then call ImpostaRicerca, which stores the criteria, the archive and the
 * line builder and connects the buttons it finds by name. Pressing Cerca shows the waiting label.
 * Clicking it searches the archive with every box's text, fills the list and swaps the criteria
 * panel for the results panel.
 */
#include "common/Ricerca.h"

#include "common/Caratteri.h"
#include "common/Caselle.h"
#include "common/Finestra.h"
#include "common/Testi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmRicerca::TfrmRicerca(QWidget *parent)
    : TfrmElenco(parent), panAvvio(AggiungiPannello(QStringLiteral("panAvvio"))),
      lblTrovate(new QLabel(PannelloRisultati())), lblMemory(new QLabel(this)), caselle(new TCaselle(this))
{
    PannelloRisultati()->hide();
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    lblTrovate->setGeometry(160, 484, 513, 26);
    lblTrovate->setAlignment(Qt::AlignCenter);
    lblTrovate->setFont(Carattere(QStringLiteral("Verdana"), 12));
    lblTrovate->setStyleSheet(QStringLiteral("color: #008b8b;"));
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
}

void TfrmRicerca::ImpostaMemoria(const QString &tag)
{
    lblMemory->setText(tag);
}

QString TfrmRicerca::Memoria() const
{
    return Trim(lblMemory->text());
}

void TfrmRicerca::ImpostaRicerca(const QList<TCasellaCriterio> &criteri, const QString &nomeFile,
                                 const TTracciato &tracciato, TCostruttoreRiga riga,
                                 const QString &inizioConteggio)
{
    this->criteri = criteri;
    this->nomeFile = nomeFile;
    this->tracciato = &tracciato;
    this->riga = riga;
    this->inizioConteggio = inizioConteggio;
    // this->riga is copied first, so moving the parameter here still leaves the builder stored for
    // btnCercaClick.
    ImpostaRicarica(nomeFile, tracciato, std::move(riga));
    lblTrovate->setText(inizioConteggio + QStringLiteral("0 schede."));

    // Boxes join caselle in the order given, which is the order the Return chain follows.
    for (const auto &[casella, campo] : criteri)
        caselle->Aggiungi(casella, 0);
    // The member's form must contain lblAttendere, btnCerca and btnAnnulla; FormClose checks
    // lblAttendere for null because it can close before this call.
    lblAttendere = panAvvio->findChild<QLabel *>(QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    auto *btnCerca = panAvvio->findChild<QPushButton *>(QStringLiteral("btnCerca"));
    // pressed shows the waiting label before the click runs the search; btnCercaClick shows it
    // again in case clicked comes without pressed.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmRicerca::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmRicerca::btnCercaClick);
    connect(panAvvio->findChild<QPushButton *>(QStringLiteral("btnAnnulla")), &QPushButton::clicked, this,
            &TfrmRicerca::btnAnnullaClick);
}

void TfrmRicerca::FormShow()
{
    // Focus goes to the first box only while the criteria panel is still showing, not after a
    // search.
    if (!panAvvio->isHidden() && caselle->Prima())
        caselle->Prima()->setFocus();
}

void TfrmRicerca::FormClose()
{
    if (lblAttendere)
        lblAttendere->hide();
}

void TfrmRicerca::btnCercaMouseDown()
{
    MostraAttesa(lblAttendere);
}

void TfrmRicerca::btnCercaClick()
{
    btnCercaMouseDown();
    QList<TCriterio> testi;
    for (const auto &[casella, campo] : criteri)
        testi.append({campo, casella->text()});
    // An empty optional means the archive could not be searched; the criteria panel then stays up
    // for another try.
    std::optional<TRigheSchede> righe = RicercaSchede(nomeFile, *tracciato, testi, riga);
    if (!righe) {
        Messaggi::Messaggio(AvvisoArchivio());
        return;
    }
    // The count is read before the rows are moved into the list.
    const qsizetype trovate = righe->size();
    Elenco().Riempi(std::move(*righe), punti, larghezza);
    lblTrovate->setText(inizioConteggio + QString::number(trovate) + QStringLiteral(" schede."));
    MostraRisultati();
    panAvvio->hide();
}

void TfrmRicerca::btnAnnullaClick()
{
    reject();
}
