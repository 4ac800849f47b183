#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

namespace vintoral {

// A property set on the object by name (setProperty, or a design's stdset="0"); invalid
// when it has none of that name. QObject::property() first walks every property its
// classes declare, comparing names: most widgets have no property of their own, and
// the accessibility factory asks each widget as it is made.
inline QVariant ownProperty(const QObject *object, const char *name)
{
    const QList<QByteArray> names = object->dynamicPropertyNames();
    for (const QByteArray &n : names) {
        if (n == name)
            return object->property(name);
    }
    return {};
}

} // namespace vintoral
