// The translations library holds only the compiled translations (under :/i18n/); this file
// gives the library an object of its own.
namespace OrbivexTranslations
{
int version()
{
    return 1;
}
} // namespace OrbivexTranslations
