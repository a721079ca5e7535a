#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Line-oriented text files in code page 1251. Every failing step raises InOutError with
// the cause: "File not found", "Invalid filename", "Too many open files",
// "File access denied", "Disk full", or "I/O error <code>".

// Reads a whole file at once and hands out its lines by the reading rules: a line ends at
// CR, an LF right after a CR belongs to the line end, byte 26 ends the file, lines may be
// of any length, and lines past the end read as empty texts. (A lone LF is no line end.)
class TextFileReader {
public:
    // Opens and reads the file; throws InOutError.
    explicit TextFileReader(const QString &path);
    // Reads from bytes already in memory (for tests and fuzzing).
    static TextFileReader fromBytes(const QByteArray &bytes);

    QString readLine();
    bool atEnd() const;

private:
    TextFileReader() = default;
    void split(const QByteArray &bytes);
    std::vector<QByteArray> m_lines;
    std::size_t m_next = 0;
};

// Writes lines, each followed by CR LF, into a temporary file beside the target; commit()
// closes it and renames it over the target, so a failed save never destroys the file it
// replaces. A writer destroyed without commit() removes its temporary file.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path); // throws InOutError
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    void writeLine(const QString &line); // throws InOutError
    void commit();                       // throws InOutError

private:
    QString m_target;
    QByteArray m_tempPath;
    QByteArray m_buffer; // encoded lines not yet written
    int m_fd = -1;
};

// The message for an errno value, as above.
QString ioErrorMessage(int errorNumber);
