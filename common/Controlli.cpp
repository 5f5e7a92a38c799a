/*
 * Finds a widget of a form by object name and returns its trimmed text, trying edit box, label,
 * combo box (its current text) and plain-text memo in turn.
 */
#include "common/Controlli.h"

#include "common/Testi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QString TestoScheda(const QWidget *scheda, const char *nome)
{
    const QString nomeControllo = QLatin1String(nome);
    const QWidget *controllo = scheda->findChild<QWidget *>(nomeControllo);
    if (const auto *casella = qobject_cast<const QLineEdit *>(controllo))
        return Trim(casella->text());
    if (const auto *etichetta = qobject_cast<const QLabel *>(controllo))
        return Trim(etichetta->text());
    if (const auto *combo = qobject_cast<const QComboBox *>(controllo))
        return Trim(combo->currentText());
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(controllo))
        return Trim(memo->toPlainText());
    // Also reached when no widget has that name, since qobject_cast of a null pointer gives null.
    return QString();
}
