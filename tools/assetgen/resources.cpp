// The resource library holds only the compiled pictures (under :/pictures/); this file
// gives the library an object of its own.
namespace OrbivexResources
{
int version()
{
    return 1;
}
} // namespace OrbivexResources
