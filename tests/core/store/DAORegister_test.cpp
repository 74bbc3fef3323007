/*
 * Tests the one-time registration that writes three entries under a class key into registry.ini,
 * guarded by a DAORegistered flag in the settings file. It also tests the DAORegister handle table
 * that does the writing. RegisterLinkHandlerOnce reports true only when it ran, and it consults
 * the flag first. A failed write shows one message and still sets the flag. The handle tests open
 * keys through a RegistryStore backed by the ini file, then check paths, reuse of closed handles,
 * and refusals with and without a message.
 */
#include "TestSupport.h"
#include "core/platform/AppPaths.h"
#include "core/platform/IniFile.h"
#include "core/store/DAORegister.h"
#include "core/store/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <set>

namespace {

// The class key whose default value, InprocHandler and ProgID the registration writes.
const QString kClass = QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\{F7A9C6E0-EFF2-101A-8185-00DD01108C6B}");

// A value as registry.ini holds it: a section per key, "@" the default value.
std::optional<QString> registryValue(const QString& path, const QString& valueName = QString())
{
    // The file is loaded fresh on each call, so the helper sees exactly what was written to disk.
    // It gives nullopt when the file is missing or cannot be read.
    IniFile ini(AppPaths::registryFile());
    if (!ini.load())
        return std::nullopt;
    return ini.value(path, valueName.isEmpty() ? QStringLiteral("@") : valueName);
}

class RegistrationTest : public DataFolderTest {
protected:
    QString daoRegistered() const
    {
        return ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("DAORegistered"), QStringLiteral("<none>"));
    }
};

} // namespace

TEST_F(RegistrationTest, FirstStartWritesTheThreeEntriesOnce)
{
    EXPECT_TRUE(RegisterLinkHandlerOnce());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(daoRegistered(), QStringLiteral("1"));

    EXPECT_EQ(registryValue(kClass), QStringLiteral("OLE 2.0 Link"));
    EXPECT_EQ(registryValue(kClass + QStringLiteral("\\InprocHandler")), QStringLiteral("ole2.dll"));
    EXPECT_EQ(registryValue(kClass + QStringLiteral("\\ProgID")), QStringLiteral("Access.OLE2Link"));

    // Not again with this settings file.
    ASSERT_TRUE(QFile::remove(AppPaths::registryFile()));
    EXPECT_FALSE(RegisterLinkHandlerOnce());
    EXPECT_FALSE(QFile::exists(AppPaths::registryFile()));
}

TEST_F(RegistrationTest, UnwritableRegistryShowsOneMessageAndStillMarksItDone)
{
    // A directory with the file's name makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("registry.ini"))); // cannot be written as a file
    EXPECT_TRUE(RegisterLinkHandlerOnce());
    EXPECT_EQ(
        prompts.messages,
        QStringList {QStringLiteral("Error registering DAO.  If this problem persists, please contact support.")});
    EXPECT_EQ(daoRegistered(), QStringLiteral("1"));
    EXPECT_FALSE(RegisterLinkHandlerOnce());
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(RegistrationTest, AnythingButZeroCountsAsRegisteredAndGarbageAsNot)
{
    // Any nonzero number counts as already registered. "yes" is not a number, so registration runs
    // again and the flag is rewritten as 1.
    ASSERT_TRUE(WriteIniValue(QStringLiteral("Defaults"), QStringLiteral("DAORegistered"), 2));
    EXPECT_FALSE(RegisterLinkHandlerOnce());
    ASSERT_TRUE(WriteIniValue(QStringLiteral("Defaults"), QStringLiteral("DAORegistered"), QStringLiteral("yes")));
    EXPECT_TRUE(RegisterLinkHandlerOnce());
    EXPECT_EQ(daoRegistered(), QStringLiteral("1"));
}

TEST_F(RegistrationTest, HandleTableHoldsOneEntryPerHandleWithItsPath)
{
    RegistryStore store(AppPaths::registryFile());
    DAORegister reg(store);
    reg.RegisterDAO();
    std::set<Long> handles;
    for (const auto& entry : reg.regKeys())
        handles.insert(entry.KeyHandle);
    // A set the same size as the table proves no handle appears twice.
    EXPECT_EQ(handles.size(), reg.regKeys().size());
    ASSERT_FALSE(reg.regKeys().empty());
    // Closed handles are handed out again; the entry takes the newest path.
    EXPECT_EQ(reg.RegKeyPath(reg.regKeys().back().KeyHandle), kClass + QStringLiteral("\\ProgID"));

    Long parent = 0;
    // The leading backslash of "\\ZRV" is joined without doubling the separator, as the path
    // checked below shows.
    ASSERT_TRUE(reg.CreateRegKey(RegistryStore::HKEY_CURRENT_USER, QStringLiteral("Software"), QStringLiteral("\\ZRV"),
                                 parent));
    Long child = 0;
    ASSERT_TRUE(reg.CreateRegKey(parent, QStringLiteral("Sub"), QString(), child));
    EXPECT_NE(child, parent);
    EXPECT_EQ(reg.RegKeyPath(child), QStringLiteral("HKEY_CURRENT_USER\\Software\\ZRV\\Sub"));
    // Leading and trailing spaces in the value are kept as they are.
    EXPECT_TRUE(reg.SetRegString(child, QStringLiteral("Name"), QStringLiteral(" padded ")));
    EXPECT_EQ(registryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\ZRV\\Sub"), QStringLiteral("Name")),
              QStringLiteral(" padded "));
    EXPECT_TRUE(reg.CloseRegKey(child));
    // A closed handle cannot be closed twice.
    EXPECT_FALSE(reg.CloseRegKey(child));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(RegistrationTest, RefusalsWithoutAMessage)
{
    RegistryStore store(AppPaths::registryFile());
    DAORegister reg(store);
    Long handle = 0;
    // An empty subkey name and handle 0 are refused silently, and no registry.ini is created.
    EXPECT_FALSE(reg.CreateRegKey(RegistryStore::HKEY_CLASSES_ROOT, QString(), QStringLiteral("x"), handle));
    EXPECT_FALSE(reg.SetRegString(0, QString(), QStringLiteral("x")));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(AppPaths::registryFile()));

    EXPECT_EQ(reg.RegKeyPath(77), QString());
    EXPECT_EQ(reg.FindRegKeyHandle(77), -1);
    EXPECT_EQ(reg.RegKeyPath(RegistryStore::HKEY_USERS), QStringLiteral("HKEY_USERS"));
    // A value that is not one of the root keys the class names gives an empty name.
    EXPECT_EQ(DAORegister::RootKeyName(static_cast<Long>(0x80000004u)), QString());

    // A handle the store never gave out.
    EXPECT_FALSE(reg.CreateRegKey(77, QStringLiteral("Key"), QString(), handle));
    EXPECT_EQ(prompts.messages.size(), 1);
}
