/* The numbers of the programs' resources, shared by the resource script and
   the code that loads them (LoadImageW with MAKEINTRESOURCEW). Plain
   preprocessor lines only: windres reads this file through the C
   preprocessor. */
#ifndef KOVIRA_WIN_RESOURCES_RESOURCE_IDS_H
#define KOVIRA_WIN_RESOURCES_RESOURCE_IDS_H

/* The program's icon. The lowest-numbered icon is the one Explorer shows for
   the program's file, so it comes first. */
#define KOVIRA_ICON_PROGRAM 1
/* The icon of a network file (.kvr); the window program only. The installer's
   file association names it as kovira.exe,-2 (a resource number). */
#define KOVIRA_ICON_NETWORK 2

#endif
