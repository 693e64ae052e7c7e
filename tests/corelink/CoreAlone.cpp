// Linked with every object of vesperon_core and nothing of the ui library:
// building this program proves that the core needs no Qt Widgets.
int main()
{
    return 0;
}
