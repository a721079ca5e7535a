/*
 * Holds the nine reference bodies as one constant table and hands out a reference to it, so
 * callers share a single read-only copy.
 */
#include "model/solarsystem.h"

const std::array<ReferenceBody, 9> &SolarReference::planets()
{
    // Built on the first call and kept afterwards, so the returned reference outlives the call.
    static const std::array<ReferenceBody, 9> bodies = {{
        {QStringLiteral("Меркурий"), "58", "0.241", "2439", "0.33", "47.83"},
        {QStringLiteral("Венера"), "108", "0.616", "6051", "4.87", "34.25"},
        {QStringLiteral("Земля"), "149", "1", "6378", "5.97", "29.16"},
        {QStringLiteral("Марс"), "228", "1.88", "3397", "0.64", "23.58"},
        {QStringLiteral("Юпитер"), "778", "11.82", "71900", "1898", "12.76"},
        {QStringLiteral("Сатурн"), "1427", "29.49", "60000", "568", "9.423"},
        {QStringLiteral("Уран"), "2870", "84", "25500", "86.8", "6.645"},
        {QStringLiteral("Нептун"), "4497", "164.8", "24500", "102", "5.309"},
        {QStringLiteral("Плутон"), "5900", "247.66", "1500", "0.01", "4.742"},
    }};
    return bodies;
}
