#pragma once

#include "common/Sezione.h"

// A section that is not built yet: its caption and an exit button.
class TfrmSegnaposto : public TfrmSezione
{
    Q_OBJECT
public:
    explicit TfrmSegnaposto(const QString &titolo, QWidget *parent = nullptr);
};
