#pragma once

#include "platform/ioerror.h"
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <vector>

// Line-oriented text files in code page 1251.

// Reads a whole file at once and hands out its lines by the reading rules: a line ends at
// CR, an LF right after a CR belongs to the line end, byte 26 ends the file, lines may be
// of any length, and lines past the end read as empty texts. (A lone LF is no line end.)
// A file that begins with the UTF-8 mark, or whose bytes are valid UTF-8 holding at least one
// multi-byte sequence (which code page 1251 text practically never is), is read as UTF-8:
// a modern editor may have saved it so.
class TextFileReader {
public:
    enum class Encoding { Cp1251, Utf8 };

    // Opens and reads the file through readRegularFile: a pipe, device or folder, a file
    // larger than maxBytes, or one that cannot be read raises InOutError.
    TextFileReader(const QString &path, qint64 maxBytes);
    // Reads from bytes already in memory (for tests and fuzzing).
    static TextFileReader fromBytes(const QByteArray &bytes);

    QString readLine();
    bool atEnd() const;

    // The number of lines the file holds.
    int lineCount() const { return int(m_lines.size()); }
    Encoding encoding() const { return m_encoding; }
    // True for a file with LF bytes and no CR: it reads as one single line.
    bool linesEndInLfAlone() const { return m_lfAlone; }

private:
    TextFileReader() = default;
    void split(const QByteArray &bytes);
    std::vector<QByteArray> m_lines;
    std::size_t m_next = 0;
    Encoding m_encoding = Encoding::Cp1251;
    bool m_lfAlone = false;
};

// Writes a file of lines, each followed by CR LF, so that nothing is lost when it fails and
// nothing about the file changes but its contents:
// - The target is found by following symbolic links, so a link stays a link and the file it
//   names gets the new contents. A target that exists and is not a regular file (a folder,
//   pipe or device) is refused ("<path> is not a file"), and so is one this user may not
//   write ("File access denied"), before anything is written.
// - The lines are kept in memory until commit(). They then go into a temporary file beside
//   the target, created with the target's permissions (or the usual ones for a new file) and
//   given its owner and group, which is renamed over the target: a failed save leaves the
//   earlier file whole.
// - A file with other hard links, or one whose owner or group this user cannot give to a new
//   file, or one in a folder this user may not create files in, is rewritten in place instead,
//   so that its links, owner and group stay: the part beyond its present end is written first,
//   so a disk that is full leaves it as it was.
// A text with a character that code page 1251 has no place for is refused (ConvertError)
// rather than written as '?'. A writer destroyed without commit() leaves no trace.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path); // throws InOutError
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    void writeLine(const QString &line); // throws ConvertError
    void commit();                       // throws InOutError

private:
    bool replaceThroughTemporary(); // false: the file must be rewritten in place
    void rewriteInPlace();

    QString m_path;       // as given, for messages
    QByteArray m_target;  // the file the path names, links followed
    bool m_exists = false;
    struct stat m_info {}; // of the existing target
    QByteArray m_tempPath;
    QByteArray m_contents;
    int m_fd = -1;
};
