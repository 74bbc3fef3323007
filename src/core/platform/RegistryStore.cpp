/*
 * Maps registry-style calls onto an INI file: a key's path is a section and each of its values an
 * entry in that section. Root keys have fixed handles that resolve to their names; any other
 * handle comes from createKey and is kept in mOpen with the key's full path. Each write loads the
 * whole file, changes it and saves it again. A failed load or save gives ErrorAccessDenied, and
 * createKey then hands out no handle.
 */
#include "core/platform/RegistryStore.h"

#include "core/platform/IniFile.h"

namespace {

// A value's key within its key's section; "@" holds the default value.
QString valueKey(const QString& valueName) { return valueName.isEmpty() ? QStringLiteral("@") : valueName; }

} // namespace

RegistryStore::RegistryStore(QString file)
    : mFile(std::move(file))
{
}

QString RegistryStore::rootName(Long handle)
{
    switch (handle) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    default:
        return QString();
    }
}

// A root handle resolves to its name before mOpen is looked at, so a handed-out number can never
// shadow a root.
std::optional<QString> RegistryStore::pathOf(Long handle) const
{
    const QString root = rootName(handle);
    if (!root.isEmpty())
        return root;
    const auto it = mOpen.find(handle);
    if (it == mOpen.end())
        return std::nullopt;
    return it.value();
}

Long RegistryStore::createKey(Long parent, const QString& subKey, Long* handle)
{
    const std::optional<QString> parentPath = pathOf(parent);
    if (!parentPath)
        return ErrorInvalidHandle;
    // An empty subKey gives the parent's own key; parent HKEY_CLASSES_ROOT with "CLSID" gives
    // "HKEY_CLASSES_ROOT\CLSID".
    const QString path = subKey.isEmpty() ? *parentPath : *parentPath + u'\\' + subKey;

    IniFile ini(mFile);
    if (!ini.load())
        return ErrorAccessDenied;
    ini.addSection(path);
    if (!ini.save())
        return ErrorAccessDenied;

    // Takes the smallest free number from 1: with 1, 2 and 3 handed out and 2 closed, the next key
    // gets 2.
    Long next = 1;
    while (mOpen.contains(next))
        ++next;
    mOpen.insert(next, path);
    *handle = next;
    return 0;
}

Long RegistryStore::setStringValue(Long key, const QString& valueName, const QString& data)
{
    const std::optional<QString> path = pathOf(key);
    if (!path)
        return ErrorInvalidHandle;
    IniFile ini(mFile);
    if (!ini.load())
        return ErrorAccessDenied;
    ini.setValue(*path, valueKey(valueName), data);
    return ini.save() ? 0 : ErrorAccessDenied;
}

Long RegistryStore::closeKey(Long key)
{
    // Closing a root handle succeeds and changes nothing. For any other handle only the handle is
    // forgotten; its section stays in the file.
    if (!rootName(key).isEmpty())
        return 0;
    return mOpen.remove(key) > 0 ? 0 : ErrorInvalidHandle;
}
