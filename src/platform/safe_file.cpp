#include "platform/safe_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

bool Write(const QString& path, QByteArrayView bytes, QString* error)
{
    // QSaveFile names files the Qt way; a name holding bytes kept from the system would land elsewhere.
    if (NativeName(path) != QFile::encodeName(path)) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "The file name cannot be written as given");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that a write the system cuts short (disk full, size limit) shows here: through the
    // buffer, Qt commits such a file as complete.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 done = 0;
    while (written && done < bytes.size()) {
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            written = false;
        else
            done += n;
    }
    written = written && file.commit();
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}

ReadResult Read(const QString& path)
{
    ReadResult result;
    const QByteArray native = NativeName(path);
    if (native.isEmpty())
        return result;
    if (native.contains('\0')) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    int fd;
    do
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    result.status = ReadStatus::Unreadable;
    struct stat info {};
    // Checked on the open file, so nothing can swap the name for a pipe in between.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxReadSize) {
        QByteArray bytes;
        bytes.reserve(qsizetype(info.st_size));
        char chunk[65536];
        bool failed = false;
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || bytes.size() + n > MaxReadSize) {
                failed = true;  // a read error, or a file that grew past the limit while being read
                break;
            }
            if (n == 0)
                break;
            bytes.append(chunk, qsizetype(n));
        }
        if (!failed) {
            result.status = ReadStatus::Read;
            result.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

namespace {

// The length of the valid UTF-8 sequence at p (at most n bytes there), or 0 when there is none.
int Utf8SequenceLength(const unsigned char* p, qsizetype n)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int length;
    char32_t code;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, encoded surrogates and code points past U+10FFFF are no valid UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    if (code >= 0xD800 && code <= 0xDFFF)
        return 0;
    return length;
}

bool IsKeptByte(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

} // namespace

QString NameFromNative(QByteArrayView bytes)
{
    QString name;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < n) {
        const int length = Utf8SequenceLength(p + i, n - i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        name += QChar(char16_t(0xDC00 + p[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(runStart, n - runStart));
    return name;
}

QByteArray NativeName(const QString& name)
{
    QByteArray native;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A kept byte is a low surrogate standing alone; after a high surrogate it is half of a character.
        if (!IsKeptByte(name.at(i)) || (i > 0 && name.at(i - 1).isHighSurrogate()))
            continue;
        native += QFile::encodeName(name.sliced(runStart, i - runStart));
        native += char(name.at(i).unicode() - 0xDC00);
        runStart = i + 1;
    }
    native += QFile::encodeName(name.sliced(runStart));
    return native;
}

} // namespace SafeFile
