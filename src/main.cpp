// Wires the Qt and Linux platform into the menu and starts it.
int main() { return 0; }
