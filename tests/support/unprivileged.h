#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// Runs a piece of a test as an ordinary user: in a forked child that, when the test runs as
// root, gives up root for the user and group nobody (65534) first. The body's result text
// comes back to the parent, which compares it. Files the body is to reach must be open to
// nobody (folders 0755 or 0777, files owned or readable as the case needs).
namespace Unprivileged
{

inline constexpr uid_t Nobody = 65534;

// What the body returned; nothing (and why in *why) when no such child could run.
inline std::optional<QString> run(const std::function<QString()> &body, QString *why)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        *why = QStringLiteral("no pipe");
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        *why = QStringLiteral("fork failed");
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(125);
        QByteArray result;
        try {
            result = body().toUtf8();
        } catch (...) {
            result = "<the body threw>";
        }
        const char *p = result.constData();
        qsizetype left = result.size();
        while (left > 0) {
            const ssize_t n = ::write(channel[1], p, size_t(left));
            if (n <= 0)
                break;
            p += n;
            left -= n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            break;
        result.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 125) {
        *why = QStringLiteral("the test cannot give up root for the user nobody");
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the child ended abnormally>");
    return QString::fromUtf8(result);
}

} // namespace Unprivileged
