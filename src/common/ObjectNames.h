#pragma once

#include <QObject>

// Gives a new control its member name as its objectName, so tests find it with findChild:
// edtNaziv = named(new QLineEdit(this), "edtNaziv").
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
