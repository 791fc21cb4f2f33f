#pragma once

// The cases of who may read the program's files: the umask the program starts under (022, the
// default, and 077) crossed with the mode of the folder the person made (0755 under the default umask,
// 0700, and 2770: group-writable and setgid, deliberately shared), with the mode the program's own
// files must get there.

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace FileModes {

/// A table with the columns "umask", "folderMode" and "fileMode".
inline void addRows()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    for (int mask : { 022, 077 }) {
        for (const auto &[folder, file] :
            { std::pair { 0755, 0600 }, std::pair { 0700, 0600 }, std::pair { 02770, 0660 } })
            QTest::addRow("umask_%03o_folder_%04o", mask, folder) << mask << folder << file;
    }
}

/// The permission bits of the path (setgid and sticky included), -1 when it is not there.
inline int modeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

/// Makes the folder with exactly that mode.
inline bool makeFolder(const QString &path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    return (::mkdir(name.constData(), 0700) == 0 || modeOf(path) >= 0)
        && ::chmod(name.constData(), mode_t(mode)) == 0;
}

/// Sets the process's umask for its lifetime, as the program would start under it.
class Umask
{
public:
    explicit Umask(int mask)
        : m_before(::umask(mode_t(mask)))
    {
    }
    ~Umask() { ::umask(m_before); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_before;
};

} // namespace FileModes
