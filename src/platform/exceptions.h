#pragma once

#include <QString>
#include <stdexcept>

// The program's failures. Each carries the text the user sees; the application's
// error guard shows it (with a full stop added) and returns to the event loop.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file could not be opened, read, written or closed ("File not found", "Disk full", ...).
class InOutError : public Exception {
public:
    using Exception::Exception;
};

// A text is not a valid number ("'12abc' is not a valid integer value").
class ConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value does not fit the number format it is stored in.
class OverflowError : public Exception {
public:
    using Exception::Exception;
};

// A picture or clip file could not be opened ("Cannot open file Images\Earth.Bmp").
class FileOpenError : public Exception {
public:
    using Exception::Exception;
};
