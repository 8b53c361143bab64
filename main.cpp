// The program's command line and start-up are wired here.
int main() { return 0; }
