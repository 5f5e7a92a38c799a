#pragma once

#include <QLabel>

// A picture that acts as a button: hand pointer, press, release and click.
class TImmagine : public QLabel
{
    Q_OBJECT
public:
    explicit TImmagine(QWidget *parent = nullptr);

signals:
    void premuta();
    void rilasciata();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool premutaQui = false;
};
