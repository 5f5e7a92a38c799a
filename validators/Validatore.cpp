#include "validators/Validatore.h"
#include "ui_Validatore.h"

#include "common/Figure.h"
#include "common/Caratteri.h"
#include "common/Caselle.h"
#include "common/Formati.h"
#include "common/Testi.h"

#include <QKeyEvent>

#include <algorithm>

TfrmValidatore::TfrmValidatore(QWidget *parent, const Forma &forma_)
    : TfrmDialogo(parent), ui(new Ui::TfrmValidatore), forma(forma_)
{
    setObjectName(forma.finestra);
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(forma.titolo);
    ui->lblTitolo->setText(forma.istruzione);
    ui->txtValore->setObjectName(forma.casella);
    ui->txtValore->setFont(Carattere(QStringLiteral("Courier New"), 20, true));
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
    // Return and the digit filter are the shared box rules; the typing limit
    // is this window's own filter, which sees each key first.
    auto *caselle = new TCaselle(this);
    caselle->Aggiungi(ui->txtValore, 0,
                      forma.soloCifre ? TCaselle::Tasti::Cifre : TCaselle::Tasti::Tutti, false);
    caselle->ImpostaSuccessivo(ui->txtValore, ui->btnControlla);
    ui->txtValore->installEventFilter(this);
}

void TfrmValidatore::showEvent(QShowEvent *event)
{
    TfrmDialogo::showEvent(event);
    FormShow();
}

void TfrmValidatore::FormShow()
{
    ui->txtValore->setFocus(Qt::OtherFocusReason);
}

void TfrmValidatore::ImpostaTesto(const QString &testo)
{
    ui->txtValore->setText(testo);
}

QLineEdit *TfrmValidatore::Casella() const
{
    return ui->txtValore;
}

bool TfrmValidatore::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == ui->txtValore) {
        if (evento->type() == QEvent::KeyPress)
            return CasellaKeyDown(static_cast<QKeyEvent *>(evento));
        if (evento->type() == QEvent::KeyRelease && forma.maiuscole)
            CasellaKeyUp();
    }
    return TfrmDialogo::eventFilter(oggetto, evento);
}

// True when the key would type the box past its limit (the key is swallowed).
// Only typing is limited: a longer text set by the program stays whole and
// can still be shortened.
bool TfrmValidatore::CasellaKeyDown(const QKeyEvent *tasto) const
{
    const QString testo = tasto->text();
    if (testo.isEmpty() || (tasto->modifiers() & Qt::ControlModifier)
        || !std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isPrint(); }))
        return false;
    const QLineEdit *casella = ui->txtValore;
    return casella->text().size() - casella->selectedText().size() + testo.size() > forma.limite;
}

void TfrmValidatore::CasellaKeyUp()
{
    QLineEdit *casella = ui->txtValore;
    const QString testo = casella->text();
    const QString nuovo = MaiuscoleAZ(Trim(testo));
    if (nuovo == testo)
        return;
    // The cursor stays by the character it was next to.
    qsizetype iniziali = 0;
    while (iniziali < testo.size() && testo[iniziali].unicode() <= 32)
        ++iniziali;
    const qsizetype cursore = std::clamp<qsizetype>(casella->cursorPosition() - iniziali, 0,
                                                    nuovo.size());
    casella->setText(nuovo);
    casella->setCursorPosition(static_cast<int>(cursore));
}

void TfrmValidatore::btnControllaClick()
{
    const Verdetto verdetto = Verifica(ui->txtValore->text());
    Messaggi::Mostra(verdetto.tipo, verdetto.testo);
    if (verdetto.chiude)
        accept();
    else
        ui->txtValore->setFocus(Qt::OtherFocusReason);
}

void TfrmValidatore::btnChiudiClick()
{
    accept();
}
