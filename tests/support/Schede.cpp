/*
 * Drives a section's card window in tests. It opens the card behind the start menu and finds a
 * field's control by name, whether an editable combo box, a box or a label. It checks the blank
 * state, typing limits, highlight frames, the Return chain, status-line tips and the help and
 * check windows. Windows opened with exec() are handled by a SuFinestraModale watcher set up
 * before the call that opens them. Most checks use the control's name as the failure message.
 */
#include "Schede.h"

#include "Aiuti.h"

#include "app/Applicazione.h"
#include "app/Avvio.h"
#include "common/Guida.h"
#include "app/Password.h"
#include "common/Campi.h"
#include "common/Caselle.h"
#include "common/Immagine.h"
#include "validators/Validatore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// A check window that apri opens, closed at once.
struct FinestraDiControllo {
    QString classe;
    QString nome;
    QString testo;
};

FinestraDiControllo ApriControllo(const std::function<void()> &apri)
{
    // Its strings stay empty when no window appears.
    FinestraDiControllo aperta;
    // Set up before apri, because apri blocks in exec() and the watcher's timer fires inside that
    // loop.
    SuFinestraModale([&aperta](QWidget *finestra) {
        aperta.classe = QString::fromLatin1(finestra->metaObject()->className());
        aperta.nome = finestra->objectName();
        // The text is read only from check windows; for any other window it stays empty.
        if (auto *controllo = qobject_cast<TfrmValidatore *>(finestra))
            aperta.testo = controllo->Casella()->text();
        // Rejecting ends the window's exec(), so apri returns.
        qobject_cast<QDialog *>(finestra)->reject();
    });
    apri();
    return aperta;
}

QString NomeEvidenza(const char *casella)
{
    // The first three characters are replaced: "txtCodice" gives "effCodice".
    return QStringLiteral("eff") + QString::fromLatin1(casella).mid(3);
}

} // namespace

void ApriMenu()
{
    AvviaProgramma();
    frmPassword->hide();
    frmAvvio->show();
}

void RiapriDalMenu(QWidget *finestra, const char *figura)
{
    QTest::mouseClick(Controllo<TImmagine>(frmAvvio, figura), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(finestra));
}

void MostraDiNuovo(QWidget *finestra)
{
    // The card closed and the menu hidden, so the card is the one window left to become active.
    finestra->close();
    frmAvvio->hide();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowActive(finestra));
}

void RigheSchedaVuota(const char *dalMenu)
{
    QTest::addColumn<bool>("daNuovo");
    QTest::newRow(dalMenu) << false;
    QTest::newRow("Nuovo") << true;
}

QComboBox *Tendina(QWidget *finestra, const char *nome)
{
    return finestra->findChild<QComboBox *>(QLatin1String(nome));
}

QLineEdit *Casella(QWidget *finestra, const char *nome)
{
    // A combo box of that name gives its own edit box; otherwise a QLineEdit of that name must
    // exist, or Controllo stops the test program.
    if (QComboBox *tendina = Tendina(finestra, nome))
        return tendina->lineEdit();
    return Controllo<QLineEdit>(finestra, nome);
}

QWidget *FuocoDi(QWidget *finestra, const char *nome)
{
    if (QComboBox *tendina = Tendina(finestra, nome))
        return tendina;
    return Casella(finestra, nome);
}

QString TestoDi(QWidget *finestra, const char *nome)
{
    // A label is looked up only when no combo box or box has that name.
    if (Tendina(finestra, nome) || finestra->findChild<QLineEdit *>(QLatin1String(nome)))
        return Casella(finestra, nome)->text();
    return Controllo<QLabel>(finestra, nome)->text();
}

QFrame *Evidenza(QWidget *finestra, const char *casella)
{
    return Controllo<QFrame>(finestra, qPrintable(NomeEvidenza(casella)));
}

void VerificaVuota(QWidget *finestra, std::span<const char *const> controlli,
                   const QHash<QByteArray, QString> &attesi, std::span<const char *const> evidenze)
{
    for (const char *nome : controlli) {
        // A control missing from attesi must be empty.
        QVERIFY2(TestoDi(finestra, nome) == attesi.value(QByteArray(nome)), nome);
        if (QComboBox *tendina = Tendina(finestra, nome))
            QVERIFY2(tendina->currentIndex() == -1, nome);
    }
    QCOMPARE(Controllo<QLabel>(finestra, "lblPosizione")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Casella(finestra, controlli.front()));
    // Without evidenze only the first control's frame is checked. With evidenze {"txtA","txtB"},
    // effA must be visible and effB hidden.
    if (evidenze.empty())
        QVERIFY(Evidenza(finestra, controlli.front())->isVisible());
    for (const char *nome : evidenze)
        QVERIFY2(Evidenza(finestra, nome)->isVisible() == (nome == evidenze.front()), nome);
}

void VerificaCapacita(QWidget *finestra, std::span<const char *const> controlli, const TTracciato &tracciato,
                      const QHash<QByteArray, int> &limiti)
{
    // Only the window's direct TCaselle groups count, and the largest limit any group gives the
    // box is taken, so a box outside every group gets 0.
    const QList<TCaselle *> gruppi = finestra->findChildren<TCaselle *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < int(controlli.size()); ++i) {
        const char *nome = controlli[i];
        if (Tendina(finestra, nome) || finestra->findChild<QLineEdit *>(QLatin1String(nome))) {
            QLineEdit *casella = Casella(finestra, nome);
            int limite = 0;
            for (const TCaselle *gruppo : gruppi)
                limite = std::max(limite, gruppo->LimiteDigitazione(casella));
            // Control i is compared with field i, so controlli must follow record order; an entry
            // in limiti replaces the field's capacity.
            QVERIFY2(limite == limiti.value(QByteArray(nome), tracciato.Campo(i).Capacita), nome);
            // maxLength stays at QLineEdit's default, so a text set by the program is never cut.
            QVERIFY2(casella->maxLength() == QLineEdit().maxLength(), nome);
        } else {
            QVERIFY2(!Controllo<QLabel>(finestra, nome)->isVisible(), nome);
        }
    }
}

void VerificaEvidenze(QWidget *finestra, std::span<const char *const> caselle)
{
    for (const char *nome : caselle)
        QVERIFY2(finestra->findChild<QFrame *>(NomeEvidenza(nome)), qPrintable(NomeEvidenza(nome)));
}

void VerificaCatena(QWidget *finestra, std::span<const char *const> catena, bool conEvidenza)
{
    const int n = int(catena.size());
    // n presses from the first box; i % n wraps, so the last press must return to the start. With
    // three boxes the focus goes to 1, 2, then 0.
    for (int i = 1; i <= n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), FuocoDi(finestra, catena[i % n]));
        if (conEvidenza)
            QVERIFY(Evidenza(finestra, catena[i % n])->isVisible());
    }
}

void VerificaRigaDiStato(QWidget *finestra, const char *riferimento, const QString &suggerimento,
                         std::initializer_list<const char *> lascia, std::initializer_list<const char *> svuota,
                         std::initializer_list<std::pair<const char *, const char *>> suggerimenti)
{
    QLabel *panInfo = Controllo<QLabel>(finestra, "panInfo");
    QWidget *origine = Controllo<QWidget>(finestra, riferimento);
    // The pointer goes back to riferimento before each control, so the tip is shown again and the
    // check cannot pass on what an earlier move left behind.
    for (const char *nome : lascia) {
        Muovi(origine);
        QCOMPARE(panInfo->text(), suggerimento);
        Muovi(Controllo<QWidget>(finestra, nome));
        QVERIFY2(panInfo->text() == suggerimento, nome);
    }
    for (const char *nome : svuota) {
        Muovi(origine);
        Muovi(Controllo<QWidget>(finestra, nome));
        QVERIFY2(panInfo->text().isEmpty(), nome);
    }
    // No reset here: each control's tip must appear just by moving onto it.
    for (const auto &[nome, testo] : suggerimenti) {
        Muovi(Controllo<QWidget>(finestra, nome));
        QCOMPARE(panInfo->text(), QString::fromUtf8(testo));
    }
}

QString TitoloGuida(const std::function<void()> &apri)
{
    QString titolo;
    SuFinestraModale([&titolo](QWidget *modale) {
        auto *guida = qobject_cast<TfrmGuida *>(modale);
        // Any other modal window is rejected and the title stays empty.
        if (!guida) {
            qobject_cast<QDialog *>(modale)->reject();
            return;
        }
        titolo = Controllo<QLabel>(guida, "lblTitolo")->text();
        Controllo<QPushButton>(guida, "btnChiudi")->click();
    });
    apri();
    return titolo;
}

QString DigitatoEInvio(QLineEdit *casella, const QString &testo)
{
    // Focus first, so that the keys reach this box.
    casella->setFocus();
    casella->clear();
    QTest::keyClicks(casella, testo);
    QTest::keyClick(casella, Qt::Key_Return);
    return casella->text();
}

void VerificaControlli(QWidget *scheda, std::span<const CasoControllo> casi, void (*premi)(const char *))
{
    for (const CasoControllo &caso : casi) {
        // setText, unlike typing, is not held to the field's limit.
        Casella(scheda, caso.casella)->setText(QString::fromLatin1(caso.testo));
        const FinestraDiControllo aperta = ApriControllo([&caso, premi] { premi(caso.pulsante); });
        QCOMPARE(aperta.classe, QString::fromLatin1(caso.finestra));
        QCOMPARE(aperta.nome, QString::fromLatin1(caso.finestra));
        QCOMPARE(aperta.testo, QString::fromLatin1(caso.testo).trimmed());
    }
}

void EsciERientra(QWidget *finestra, const char *figura, void (*premi)(const char *))
{
    // The card's own "Esci", through premi, must hide it and leave the start menu on show.
    premi("cmdEsci");
    QVERIFY(!finestra->isVisible());
    QVERIFY(frmAvvio->isVisible());
    RiapriDalMenu(finestra, figura);
}
