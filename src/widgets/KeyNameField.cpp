// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyNameField.h"

#include <QLineEdit>

void KeyNameField::show(QLineEdit *field, const QString &text)
{
    // The limit first: set after the text, it would already have cut it.
    field->setMaxLength(qMax(1, int(text.size())));
    field->setText(text);
}
