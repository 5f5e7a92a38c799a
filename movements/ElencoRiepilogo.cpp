/*
 * Base class for the maximized list windows that a query window opens. A derived form first sets
 * up its own controls, then calls Prepara, which finds them by object name and wires them. Each
 * derived form must therefore name its controls lstRecords, txtTrova, btnTrova, btnStampa, btnEsci
 * and imgGuida. showEvent restarts the list and runs the derived FormShow; done empties the list
 * before the dialog closes.
 */
#include "movements/ElencoRiepilogo.h"

#include "common/Finestra.h"
#include "common/Guida.h"
#include "common/Formati.h"
#include "common/Immagine.h"
#include "common/Immissione.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

TfrmElencoRiepilogo::TfrmElencoRiepilogo(QWidget *interrogazione, TestoGuida (*guida)())
    : QDialog(interrogazione), guida(guida)
{
    // FormCreate
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground);
    setWindowState(Qt::WindowMaximized);
    ImpostaFormatiProgramma();
}

void TfrmElencoRiepilogo::Prepara()
{
    auto *txtTrova = findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    // elenco is built here and not in the constructor, because the member's controls exist only
    // after its own setup. showEvent and done both use elenco, so Prepara must run before the
    // window is first shown.
    elenco = new TElenco(findChild<QListView *>(QStringLiteral("lstRecords")), txtTrova, this);
    ImponiRegola(txtTrova, {});
    connect(findChild<QPushButton *>(QStringLiteral("btnTrova")), &QPushButton::clicked, this,
            &TfrmElencoRiepilogo::btnTrovaClick);
    connect(findChild<QPushButton *>(QStringLiteral("btnStampa")), &QPushButton::clicked, this,
            &TfrmElencoRiepilogo::btnStampaClick);
    connect(findChild<QPushButton *>(QStringLiteral("btnEsci")), &QPushButton::clicked, this,
            &TfrmElencoRiepilogo::btnEsciClick);
    connect(findChild<TImmagine *>(QStringLiteral("imgGuida")), &TImmagine::clicked, this,
            &TfrmElencoRiepilogo::imgGuidaClick);
}

QLabel *TfrmElencoRiepilogo::Interrogazione(const char *nome) const
{
    return parentWidget() ? parentWidget()->findChild<QLabel *>(QLatin1String(nome)) : nullptr;
}

QString TfrmElencoRiepilogo::TestoInterrogazione(const char *nome) const
{
    const QLineEdit *casella = parentWidget() ? parentWidget()->findChild<QLineEdit *>(QLatin1String(nome)) : nullptr;
    return casella ? casella->text() : QString();
}

void TfrmElencoRiepilogo::btnEsciClick()
{
    reject();
}

void TfrmElencoRiepilogo::imgGuidaClick()
{
    MostraGuida(this, guida());
}

void TfrmElencoRiepilogo::showEvent(QShowEvent *event)
{
    PreparaFinestra(this);
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show made by the program restarts the list and reruns the scan.
    if (event->spontaneous())
        return;
    elenco->Inizia();
    FormShow();
}

void TfrmElencoRiepilogo::done(int risultato)
{
    // FormClose
    elenco->Svuota();
    // The query window or its waiting label may be absent; in either case nothing is hidden.
    if (QLabel *lblAttendere = Interrogazione("lblAttendere"))
        lblAttendere->hide();
    QDialog::done(risultato);
}

void TfrmElencoRiepilogo::keyPressEvent(QKeyEvent *event)
{
    // The window closes through "Esci" and its close box only.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
