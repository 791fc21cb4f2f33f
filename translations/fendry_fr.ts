<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>The table file %1 could not be written (%2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Langue de l’orthographe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Control or text-direction characters were taken out of %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not an e-mail address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Other fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Anniversary</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Spouse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Child</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Brother</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sister</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Friend</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Assistant</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Partner</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>School</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>same e-mail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>same name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The contacts could not be written to %1: %2. Choose another folder or file name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 contact added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2 updated, %3 deleted, %4 kept as they were.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2 updated, %3 skipped.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file %1 could not be opened: %2. Nothing was imported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>It is neither a vCard file nor a CSV file with a header row.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 cannot be imported. %2 Nothing was imported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The same e-mail address as the contact on line %1 of the file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The same name as the contact on line %1 of the file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The contacts could not be stored: %1 Nothing was imported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo could not be read as a picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo is too large to be shown (%1 × %2 pixels)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo is cut short</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo file %1 was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo file %1 is not a picture that can be used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo file %1 could not be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Middle name (added to the first name)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Whole name (split into first and last)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cell phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address (all of it)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address: street</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address: town or city</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address: state or region</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address: postal code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address: country</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interests</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Into the notes, with the column's name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Leave out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file ends inside a quoted value that starts on line %1: it may have been cut short.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Middle name: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The picture %1 was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 are imported, the other %3 are left out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file holds no contacts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file holds no contacts under its header row.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 refused the user name or password. Check both; many providers want an app password for other programs, which you make in your account's security settings on their web site.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No address book was found at %1. The server answers, but not as an online address book (CardDAV). Check the address: your provider may give a separate one for contacts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 could not be reached. Check the address and that this computer is online, then try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 did not answer within 15 seconds. Check the address, or try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 stopped sending for 60 seconds, so the fetch was given up. Nothing was stored; try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 stopped answering in the middle of the fetch. Nothing was stored; try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The certificate of %1 could not be verified, so the connection is not known to be safe.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 sent a different certificate from the one you chose to trust, so nothing was fetched.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 sends you on to %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancelled. Nothing was stored.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 gave an answer the program cannot use (%2). Nothing was stored; try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not the address of a server. Type its host name (such as dav.example.com) or its full https:// address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plain http:// addresses are not used: the password and your contacts would cross the network unprotected. Use the server's https:// address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not a web address (https://).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 sends you on to %2, which is not a protected (https://) address, so it was not followed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server %1 sends you on to an unprotected address (%2), so it was not followed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts' photos.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo list %1 could not be written: %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No free name was found for a photo in %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo %1 could not be written: %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A group of contacts on the server, not a person: left out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This card could not be read and is left out: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it holds more than one contact.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: here “%2”, on the server “%3”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Line %1 could not be read and was left out (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shown as: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name prefix: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name suffix: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1; the contact gets the placeholder picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The photo is on the internet and was not fetched</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Photo: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: (not imported: a file inside the card)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Organisation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Related</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file ends in the middle of a contact card (the card that starts on line %1): it may have been cut short. Export it again from the other program.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file holds no contact card.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interest:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture placeholder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Browse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse for %1 %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No e-mail program could be opened on this computer. The address is:

%1

You can select it here and copy it into your e-mail program.</source>
        <translation>Aucun programme de messagerie n’a pu être ouvert sur cet ordinateur. L’adresse est :

%1

Vous pouvez la sélectionner ici et la copier dans votre messagerie.</translation>
    </message>
    <message>
        <source>No web browser could be opened on this computer. The page's address is:

%1

You can select it here and copy it into a browser.</source>
        <translation>Aucun navigateur web n’a pu être ouvert sur cet ordinateur. L’adresse de la page est :

%1

Vous pouvez la sélectionner ici et la copier dans un navigateur.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Page web</translation>
    </message>
</context>
<context>
    <name>classlib::tbrbasenav</name>
    <message>
        <source>Navigation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>classlib::thermom</name>
    <message>
        <source>Progress bar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::ActionDelegate</name>
    <message>
        <source>Import as</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::ContactChoiceModel</name>
    <message>
        <source>Chosen</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::ContactPicture</name>
    <message>
        <source>Contact picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::ImportPreviewModel</name>
    <message>
        <source>Skip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Update the existing contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add anyway</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Into the notes: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cell Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the photo in the card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Import as</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> First Name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-mail</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Téléphone</translation>
    </message>
    <message>
        <source> Possible duplicate of</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Not mapped / looks wrong</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::OnlineBook</name>
    <message>
        <source>First Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cell Phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::contactbook</name>
    <message>
        <source>Contact Book</source>
        <translation>Carnet d’adresses</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-mail</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Téléphone</translation>
    </message>
    <message>
        <source> Cell</source>
        <translation> Portable</translation>
    </message>
    <message>
        <source>  New Contact</source>
        <translation>  Nouveau contact</translation>
    </message>
    <message>
        <source>  Edit Contact</source>
        <translation>  Modifier le contact</translation>
    </message>
    <message>
        <source>  Delete</source>
        <translation>  Supprimer</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete? Are you sure?</source>
        <translation>Supprimer ? En êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>No Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv *.txt);;All files (*)</source>
        <translation>Carnets d’adresses (*.vcf *.vcard *.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export only the %1 ticked contacts? No exports every contact.</source>
        <translation>Exporter seulement les %1 contacts cochés ? « Non » exporte tous les contacts.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf);;CSV, for spreadsheets and web mail (*.csv)</source>
        <translation>vCard 4.0 (*.vcf);;CSV, pour les tableurs et les messageries web (*.csv)</translation>
    </message>
    <message>
        <source>contacts.vcf</source>
        <translation>contacts.vcf</translation>
    </message>
    <message>
        <source>1 contact exported</source>
        <translation>1 contact exporté</translation>
    </message>
    <message>
        <source>%1 contacts exported</source>
        <translation>%1 contacts exportés</translation>
    </message>
</context>
<context>
    <name>contacts::editcontact</name>
    <message>
        <source>Edit Contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Home Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Work Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Browse</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Enlarge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday / Interest</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interest:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This contact was deleted meanwhile.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This contact was deleted meanwhile, in the contact book or by another copy of the program.
Keep what you typed as a new contact?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The contact could not be stored: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The contact could not be stored: %1
Your changes are kept.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Someone else changed this contact while you were editing it (%1).
Your changes are kept: press OK to store them over the other changes, or Cancel to drop them.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::findduplicates</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All of them, one below the other</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>These contacts agree in every field they fill in.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Where the contacts differ, choose what to keep:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The contacts could not be merged: %1
Nothing was changed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Merged into one contact</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::importcontacts</name>
    <message>
        <source>Import Contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose for each column the field it goes into; the first rows show what it holds.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The first line is a contact (the file has no column names)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Column</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Goes into</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> First rows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 can be imported, the other %3 are left out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Field for the column %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip All Duplicates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Update All Duplicates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add All Duplicates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change Columns…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 contact read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 contacts read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 may already be in the contact book: choose for each whether to skip it, update the existing contact or add it anyway.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 has something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 have something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing is stored until you press Import.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::oneimage</name>
    <message>
        <source>Enlarged Image</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::printcontactbook</name>
    <message>
        <source>Print</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> First Name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>Select Contacts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Labels and Envelopes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start at label</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Printer offset right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Printer offset down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print Alignment Test</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>contacts::returnaddress</name>
    <message>
        <source>Return Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return Address:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Blue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::BorderThemeArea</name>
    <message>
        <source>  Border Theme  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Select Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border theme sample %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::BoundLineEdit</name>
    <message>
        <source>This box</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 takes at most %2 characters.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::BoundTextEdit</name>
    <message>
        <source>This text is longer than the %1 characters the box takes. It is shown cut and kept as stored; it cannot be changed here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This box</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 takes at most %2 characters; the rest was left out.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::ColorThemeArea</name>
    <message>
        <source>  Color Theme  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 swatch</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::LayoutPage</name>
    <message>
        <source>Headline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Headline:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main text:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How much of the main text prints</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shorten the text, or choose a layout with more room for it.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::LayoutSketch</name>
    <message>
        <source>Sketch of layout %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::PictureFrame</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::PictureSlot</name>
    <message>
        <source>Picture %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse for picture %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::PrintPanel</name>
    <message>
        <source>Print</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview and print the newsletter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview and print the newsletter for contacts</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::TitleBox</name>
    <message>
        <source>Edit the list of %1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit the list of titles</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::additionalimages</name>
    <message>
        <source>Additional Images</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Additional picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Caption of additional picture %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::borderimages</name>
    <message>
        <source>Border Clipart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Royalty Free Clipart available in the clipart folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Border picture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>More Clipart on the web</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>editor::contactdetails</name>
    <message>
        <source>Newsletter editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Newsletter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The layout of the newsletter. Click to choose another.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layout %1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::ideas</name>
    <message>
        <source>Newsletter Ideas and Tips</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A sample newsletter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Holiday Newsletters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Periodic Newsletters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Event Newsletters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invitation Ideas</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A light bulb</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ideas and Tips</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click Here</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A blue payment card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A red payment card</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A teal card for paying online</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Order Stationery Online</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::sidetitlewindow</name>
    <message>
        <source>Title:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type part of a title</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type the title, then move on or close the window to keep it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>To change the titles, choose "Add" or "Edit".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No titles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No title contains "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete the title "%1"?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>editor::templates</name>
    <message>
        <source>Newsletter Templates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Templates Page 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Templates Page 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layout %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Attach an Additional Page of Images  </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Select Pictures</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The additional pictures could not be stored.
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>mail::emailsettings</name>
    <message>
        <source>Limit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Messages a minute at most; blank for no limit</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>mail::sendresults</name>
    <message>
        <source>Email Results</source>
        <translation>Résultats de l’envoi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Tick only the failed ones</source>
        <translation>Cocher seulement les échecs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>Aucun contact n’est coché : aucun bulletin n’a été envoyé.</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 sur %2 envoyés</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, %1 not sent</source>
        <translation>, %1 non envoyés</translation>
    </message>
    <message>
        <source> The run stopped: </source>
        <translation> L’envoi s’est arrêté : </translation>
    </message>
    <message>
        <source> The run was stopped.</source>
        <translation> L’envoi a été arrêté.</translation>
    </message>
    <message>
        <source>(no e-mail address)</source>
        <translation>(pas d’adresse e-mail)</translation>
    </message>
</context>
<context>
    <name>output::printcontacts</name>
    <message>
        <source>Print Newsletter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> First Name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nom</translation>
    </message>
    <message>
        <source>Select Contacts to Print Newsletter to:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>shell::QtAsker</name>
    <message>
        <source>Page %1 of %2 of %3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>shell::about</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Fendry Photo Newsletter Creator</source>
        <translation>Fendry Photo Newsletter Creator</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>%1 (the help is in English)</source>
        <translation>%1 (l’aide est en anglais)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>shell::it</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	CTRL+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	CTRL+R</source>
        <translation>&amp;Rétablir	Ctrl+R</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Order Stationery</source>
        <translation>Commander du &amp;papier à lettres</translation>
    </message>
    <message>
        <source>&amp;More Clipart on the Web</source>
        <translation>Plus de &amp;cliparts sur Internet</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend</source>
        <translation>Recommander à un &amp;ami</translation>
    </message>
    <message>
        <source>&amp;Join Newsletter</source>
        <translation>&amp;S’abonner à notre bulletin</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Tech Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <source>&amp;Suggestions / Comments</source>
        <translation>&amp;Suggestions / Commentaires</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>&amp;About Fendry Newsletter and Invitation Creator</source>
        <translation>À &amp;propos de Fendry Newsletter and Invitation Creator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autres</translation>
    </message>
</context>
</TS>