/*
 * Implements the form shared by the check windows. The constructor applies the Forma, wires the
 * two buttons and sets the box rules. Controlla passes the box text to the subclass's Verifica and
 * shows the verdict. After that, the verdict either closes the dialog or returns the focus to the
 * box.
 */
#include "validators/Validatore.h"
#include "ui_Validatore.h"

#include "common/Figure.h"
#include "common/Caratteri.h"
#include "common/Caselle.h"
#include "common/Finestra.h"
#include "common/Formati.h"
#include "common/Testi.h"

TfrmValidatore::TfrmValidatore(QWidget *parent, const Forma &forma_)
    : TfrmDialogo(parent), ui(new Ui::TfrmValidatore), forma(forma_)
{
    // Set before setupUi, because uic-generated setupUi assigns its own object name only when the
    // name is still empty.
    setObjectName(forma.finestra);
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(forma.titolo);
    ui->lblTitolo->setText(forma.istruzione);
    // Only the object name changes per window; the code still reaches the box through
    // ui->txtValore.
    ui->txtValore->setObjectName(forma.casella);
    ui->txtValore->setFont(Carattere(QStringLiteral("Courier New"), 20, true));
    // The captions start with a blank, so the picture's text is trimmed.
    ui->imgLogo->setPixmap(Figure::Titolo(Trim(forma.titolo), ui->imgLogo->size(), forma.icona));

    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmValidatore::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmValidatore::btnChiudiClick);
    FormCreate();
}

TfrmValidatore::~TfrmValidatore()
{
    delete ui;
}

void TfrmValidatore::FormCreate()
{
    ImpostaFormatiProgramma();
    // The typing limit, the digit filter, the upper case and Return are the
    // shared box rules.
    auto *caselle = new TCaselle(this);
    caselle->Aggiungi(ui->txtValore, forma.limite,
                      forma.soloCifre ? TCaselle::Tasti::Cifre : TCaselle::Tasti::Tutti, false,
                      forma.maiuscole ? &TCaselle::MaiuscoloRifilato : nullptr);
    caselle->ImpostaSuccessivo(ui->txtValore, ui->btnControlla);
}

void TfrmValidatore::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the focus is then moved to the box on every show.
    TfrmDialogo::showEvent(event);
    FormShow();
}

void TfrmValidatore::FormShow()
{
    ui->txtValore->setFocus(Qt::OtherFocusReason);
}

void TfrmValidatore::ImpostaTesto(const QString &testo)
{
    RiempiCasella(ui->txtValore, testo);
}

QLineEdit *TfrmValidatore::Casella() const
{
    return ui->txtValore;
}

void TfrmValidatore::btnControllaClick()
{
    // Checks the box's current text, not the text first handed over by the card.
    const Verdetto verdetto = Verifica(ui->txtValore->text());
    Messaggi::Mostra(verdetto.tipo, verdetto.testo);
    // Only the empty and wrong-length cases set chiude to false; the focus then returns to the box
    // so the user can correct it.
    if (verdetto.chiude)
        accept();
    else
        ui->txtValore->setFocus(Qt::OtherFocusReason);
}

void TfrmValidatore::btnChiudiClick()
{
    // Chiudi also calls accept, so the exec result cannot tell a check from a plain close.
    accept();
}
