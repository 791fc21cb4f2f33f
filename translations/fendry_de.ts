<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>The table file %1 could not be written (%2).</source>
        <translation>Die Tabellendatei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Control or text-direction characters were taken out of %1</source>
        <translation>Steuer- oder Schreibrichtungszeichen wurden aus %1 entfernt</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address</source>
        <translation>„%1“ ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation>Fax privat</translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation>Fax Arbeit</translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation>Anderes Fax</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Spouse</source>
        <translation>Ehepartner</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Elternteil</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Freund/in</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Vorgesetzte/r</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent/in</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner/in</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <translation>gleiche E-Mail</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>gleicher Name</translation>
    </message>
    <message>
        <source>The contacts could not be written to %1: %2. Choose another folder or file name.</source>
        <translation>Die Kontakte konnten nicht in %1 geschrieben werden: %2. Wählen Sie einen anderen Ordner oder Dateinamen.</translation>
    </message>
    <message>
        <source>1 contact added</source>
        <translation>1 Kontakt hinzugefügt</translation>
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation>%1 Kontakte hinzugefügt</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 deleted, %4 kept as they were.</source>
        <translation>%1, %2 aktualisiert, %3 gelöscht, %4 unverändert behalten.</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 skipped.</source>
        <translation>%1, %2 aktualisiert, %3 übersprungen.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2. Nothing was imported.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>It is neither a vCard file nor a CSV file with a header row.</source>
        <translation>Sie ist weder eine vCard-Datei noch eine CSV-Datei mit Kopfzeile.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2 Nothing was imported.</source>
        <translation>%1 kann nicht importiert werden. %2 Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The same e-mail address as the contact on line %1 of the file</source>
        <translation>Dieselbe E-Mail-Adresse wie der Kontakt in Zeile %1 der Datei</translation>
    </message>
    <message>
        <source>The same name as the contact on line %1 of the file</source>
        <translation>Derselbe Name wie der Kontakt in Zeile %1 der Datei</translation>
    </message>
    <message>
        <source>The contacts could not be stored: %1 Nothing was imported.</source>
        <translation>Die Kontakte konnten nicht gespeichert werden: %1 Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The photo could not be read as a picture</source>
        <translation>Das Foto konnte nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>The photo is too large to be shown (%1 × %2 pixels)</source>
        <translation>Das Foto ist zu groß zum Anzeigen (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>The photo is cut short</source>
        <translation>Das Foto ist unvollständig</translation>
    </message>
    <message>
        <source>The photo file %1 was not found</source>
        <translation>Die Fotodatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The photo file %1 is not a picture that can be used</source>
        <translation>Die Fotodatei %1 ist kein verwendbares Bild</translation>
    </message>
    <message>
        <source>The photo file %1 could not be read</source>
        <translation>Die Fotodatei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name (added to the first name)</source>
        <translation>Zweiter Vorname (zum Vornamen hinzugefügt)</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Whole name (split into first and last)</source>
        <translation>Ganzer Name (in Vor- und Nachname geteilt)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Telefon Arbeit</translation>
    </message>
    <message>
        <source>Cell phone</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address (all of it)</source>
        <translation>Adresse (vollständig)</translation>
    </message>
    <message>
        <source>Address: street</source>
        <translation>Adresse: Straße</translation>
    </message>
    <message>
        <source>Address: town or city</source>
        <translation>Adresse: Ort</translation>
    </message>
    <message>
        <source>Address: state or region</source>
        <translation>Adresse: Bundesland oder Region</translation>
    </message>
    <message>
        <source>Address: postal code</source>
        <translation>Adresse: Postleitzahl</translation>
    </message>
    <message>
        <source>Address: country</source>
        <translation>Adresse: Land</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Into the notes, with the column&apos;s name</source>
        <translation>In die Notizen, mit dem Namen der Spalte</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Die Datei ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The file ends inside a quoted value that starts on line %1: it may have been cut short.</source>
        <translation>Die Datei endet mitten in einem Wert in Anführungszeichen, der in Zeile %1 beginnt: Sie ist vielleicht unvollständig.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Middle name: %1</source>
        <translation>Zweiter Vorname: %1</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>The picture %1 was not found</source>
        <translation>Das Bild %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 are imported, the other %3 are left out.</source>
        <translation>Die Datei hat %1 Spalten: Nur die ersten %2 werden importiert, die übrigen %3 weggelassen.</translation>
    </message>
    <message>
        <source>The file holds no contacts.</source>
        <translation>Die Datei enthält keine Kontakte.</translation>
    </message>
    <message>
        <source>The file holds no contacts under its header row.</source>
        <translation>Die Datei enthält unter ihrer Kopfzeile keine Kontakte.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password. Check both; many providers want an app password for other programs, which you make in your account&apos;s security settings on their web site.</source>
        <translation>Der Server %1 hat Benutzername oder Passwort abgelehnt. Prüfen Sie beides; viele Anbieter verlangen für andere Programme ein App-Passwort, das Sie in den Sicherheitseinstellungen Ihres Kontos auf deren Website anlegen.</translation>
    </message>
    <message>
        <source>No address book was found at %1. The server answers, but not as an online address book (CardDAV). Check the address: your provider may give a separate one for contacts.</source>
        <translation>Unter %1 wurde kein Adressbuch gefunden. Der Server antwortet, aber nicht als Online-Adressbuch (CardDAV). Prüfen Sie die Adresse: Ihr Anbieter nennt für Kontakte vielleicht eine eigene.</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the address and that this computer is online, then try again.</source>
        <translation>Der Server %1 war nicht erreichbar. Prüfen Sie die Adresse und ob dieser Computer mit dem Internet verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within 15 seconds. Check the address, or try again later.</source>
        <translation>Der Server %1 hat nicht innerhalb von 15 Sekunden geantwortet. Prüfen Sie die Adresse oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server %1 stopped sending for 60 seconds, so the fetch was given up. Nothing was stored; try again later.</source>
        <translation>Der Server %1 hat 60 Sekunden lang nichts gesendet, daher wurde der Abruf abgebrochen. Es wurde nichts gespeichert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering in the middle of the fetch. Nothing was stored; try again later.</source>
        <translation>Der Server %1 hat mitten im Abruf aufgehört zu antworten. Es wurde nichts gespeichert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified, so the connection is not known to be safe.</source>
        <translation>Das Zertifikat von %1 konnte nicht überprüft werden, daher ist nicht sicher, dass die Verbindung geschützt ist.</translation>
    </message>
    <message>
        <source>The server %1 sent a different certificate from the one you chose to trust, so nothing was fetched.</source>
        <translation>Der Server %1 hat ein anderes Zertifikat gesendet als das, dem Sie vertrauen wollten, daher wurde nichts abgerufen.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2.</source>
        <translation>Der Server %1 leitet Sie weiter zu %2.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was stored.</source>
        <translation>Abgebrochen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer the program cannot use (%2). Nothing was stored; try again later.</source>
        <translation>Der Server %1 hat eine Antwort gegeben, die das Programm nicht verwenden kann (%2). Es wurde nichts gespeichert; versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>“%1” is not the address of a server. Type its host name (such as dav.example.com) or its full https:// address.</source>
        <translation>„%1“ ist keine Serveradresse. Geben Sie den Hostnamen (etwa dav.example.com) oder die vollständige https://-Adresse ein.</translation>
    </message>
    <message>
        <source>Plain http:// addresses are not used: the password and your contacts would cross the network unprotected. Use the server&apos;s https:// address.</source>
        <translation>Einfache http://-Adressen werden nicht verwendet: Passwort und Kontakte würden ungeschützt durchs Netz gehen. Verwenden Sie die https://-Adresse des Servers.</translation>
    </message>
    <message>
        <source>“%1” is not a web address (https://).</source>
        <translation>„%1“ ist keine Webadresse (https://).</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2, which is not a protected (https://) address, so it was not followed.</source>
        <translation>Der Server %1 leitet Sie zu %2 weiter, das keine geschützte (https://) Adresse ist, daher wurde der Weiterleitung nicht gefolgt.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to an unprotected address (%2), so it was not followed.</source>
        <translation>Der Server %1 leitet Sie zu einer ungeschützten Adresse (%2) weiter, daher wurde der Weiterleitung nicht gefolgt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos.</source>
        <translation>Der Ordner %1 für die Fotos der Kontakte konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The photo list %1 could not be written: %2.</source>
        <translation>Die Fotoliste %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>No free name was found for a photo in %1.</source>
        <translation>In %1 wurde kein freier Name für ein Foto gefunden.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written: %2.</source>
        <translation>Das Foto %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>A group of contacts on the server, not a person: left out.</source>
        <translation>Eine Kontaktgruppe auf dem Server, keine Person: weggelassen.</translation>
    </message>
    <message>
        <source>This card could not be read and is left out: %1</source>
        <translation>Diese Karte konnte nicht gelesen werden und wird weggelassen: %1</translation>
    </message>
    <message>
        <source>it holds more than one contact.</source>
        <translation>sie enthält mehr als einen Kontakt.</translation>
    </message>
    <message>
        <source>%1: here “%2”, on the server “%3”</source>
        <translation>%1: hier „%2“, auf dem Server „%3“</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out (%2)</source>
        <translation>Zeile %1 konnte nicht gelesen werden und wurde weggelassen (%2)</translation>
    </message>
    <message>
        <source>Shown as: %1</source>
        <translation>Angezeigt als: %1</translation>
    </message>
    <message>
        <source>Name prefix: %1</source>
        <translation>Namenszusatz vorn: %1</translation>
    </message>
    <message>
        <source>Name suffix: %1</source>
        <translation>Namenszusatz hinten: %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>%1; the contact gets the placeholder picture</source>
        <translation>%1; der Kontakt erhält das Platzhalterbild</translation>
    </message>
    <message>
        <source>The photo is on the internet and was not fetched</source>
        <translation>Das Foto liegt im Internet und wurde nicht abgerufen</translation>
    </message>
    <message>
        <source>Photo: %1</source>
        <translation>Foto: %1</translation>
    </message>
    <message>
        <source>%1: (not imported: a file inside the card)</source>
        <translation>%1: (nicht importiert: eine Datei in der Karte)</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Verwandt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The file ends in the middle of a contact card (the card that starts on line %1): it may have been cut short. Export it again from the other program.</source>
        <translation>Die Datei endet mitten in einer Kontaktkarte (der Karte ab Zeile %1): Sie ist vielleicht unvollständig. Exportieren Sie sie erneut aus dem anderen Programm.</translation>
    </message>
    <message>
        <source>The file holds no contact card.</source>
        <translation>Die Datei enthält keine Kontaktkarte.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefon dienstlich:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Handy:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Interessen:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Picture placeholder</source>
        <translation>Platzhalterbild</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Durchsuchen</translation>
    </message>
    <message>
        <source>Browse for %1 %2</source>
        <translation>%1 %2 suchen</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Ein privater oder selbst eingerichteter Server kann trotzdem verwendet werden, wenn Sie genau diesem Zertifikat vertrauen. Tun Sie das nur, wenn es Ihr eigener Server ist oder Ihr Anbieter den Fingerabdruck bestätigt.

</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Server: %1
Ausgestellt für: %2
Ausgestellt von: %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Gültig bis: %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>SHA-256-Fingerabdruck:
%1

Diesem Zertifikat für %2 vertrauen?</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Telefon Arbeit</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Also: %1 (%2)</source>
        <translation>Außerdem: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos. Choose another folder.</source>
        <translation>Der Ordner %1 für die Fotos der Kontakte konnte nicht angelegt werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written. Choose another folder.</source>
        <translation>Das Foto %1 konnte nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most an import reads. Nothing was imported. Export the contacts in smaller parts from the other program.</source>
        <translation>Die Datei %1 ist größer als %2 MB, das Höchste, was ein Import liest. Es wurde nichts importiert. Exportieren Sie die Kontakte in kleineren Teilen aus dem anderen Programm.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2. Nothing was imported.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No e-mail program could be opened on this computer. The address is:

%1

You can select it here and copy it into your e-mail program.</source>
        <translation>Auf diesem Computer ließ sich kein E-Mail-Programm öffnen. Die Adresse lautet:

%1

Sie können sie hier markieren und in Ihr E-Mail-Programm kopieren.</translation>
    </message>
    <message>
        <source>No web browser could be opened on this computer. The page&apos;s address is:

%1

You can select it here and copy it into a browser.</source>
        <translation>Auf diesem Computer ließ sich kein Webbrowser öffnen. Die Adresse der Seite lautet:

%1

Sie können sie hier markieren und in einen Browser kopieren.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
</context>
<context>
    <name>classlib</name>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>Changes abandoned</source>
        <translation>Änderungen verworfen</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message>
        <source>The changes could not be saved.
</source>
        <translation>Die Änderungen konnten nicht gespeichert werden.
</translation>
    </message>
    <message>
        <source> has been changed by another user.
</source>
        <translation> wurde von einem anderen Benutzer geändert.
</translation>
    </message>
    <message>
        <source>Original Value: </source>
        <translation>Ursprünglicher Wert: </translation>
    </message>
    <message>
        <source>Your New Value: </source>
        <translation>Ihr neuer Wert: </translation>
    </message>
    <message>
        <source>Other User&apos;s Value: </source>
        <translation>Wert des anderen Benutzers: </translation>
    </message>
    <message>
        <source>Do you want to overwrite the other user&apos;s changes with your changes?</source>
        <translation>Möchten Sie die Änderungen des anderen Benutzers mit Ihren Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> in procedure %1</source>
        <translation> in Prozedur %1</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>Creating Key field for </source>
        <translation>Schlüsselfeld wird angelegt für </translation>
    </message>
    <message>
        <source>Someone else has the Key table locked - try again</source>
        <translation>Jemand anderes hat die Schlüsseltabelle gesperrt – versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The last key value is not valid (</source>
        <translation>Der letzte Schlüsselwert ist ungültig (</translation>
    </message>
    <message>
        <source>Please call your developer with this message</source>
        <translation>Bitte wenden Sie sich mit dieser Meldung an Ihren Entwickler</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>You have not saved changes. Save now?</source>
        <translation>Sie haben Änderungen nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>No form active!</source>
        <translation>Kein Formular aktiv!</translation>
    </message>
</context>
<context>
    <name>classlib::tbrbasenav</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>classlib::thermom</name>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>contacts</name>
    <message>
        <source>Phone Book</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Telefonliste mit Bildern</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Ausführliche Adressliste</translation>
    </message>
    <message>
        <source>Address Labels (1&quot;x 2 5/8&quot;)</source>
        <translation>Adressetiketten (1&quot; × 2 5/8&quot;)</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Briefumschläge</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Geburtstagsliste</translation>
    </message>
</context>
<context>
    <name>contacts::ActionDelegate</name>
    <message>
        <source>Import as</source>
        <translation>Importieren als</translation>
    </message>
</context>
<context>
    <name>contacts::ColumnMappingForm</name>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Goes into</source>
        <translation>Gehört in</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Erste Zeilen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Field for the column %1</source>
        <translation>Feld für die Spalte %1</translation>
    </message>
    <message>
        <source>The first rows hold: %1</source>
        <translation>Die ersten Zeilen enthalten: %1</translation>
    </message>
</context>
<context>
    <name>contacts::ContactChoiceModel</name>
    <message>
        <source>Chosen</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>contacts::ContactPicture</name>
    <message>
        <source>Contact picture</source>
        <translation>Kontaktbild</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>contacts::ImportPreviewModel</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Update the existing contact</source>
        <translation>Vorhandenen Kontakt aktualisieren</translation>
    </message>
    <message>
        <source>Add anyway</source>
        <translation>Trotzdem hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Into the notes: %1</source>
        <translation>In die Notizen: %1</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Telefon Arbeit</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>the photo in the card</source>
        <translation>das Foto in der Karte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> Import as</source>
        <translation> Importieren als</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nachname</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-Mail</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Telefon</translation>
    </message>
    <message>
        <source> Possible duplicate of</source>
        <translation> Mögliches Duplikat von</translation>
    </message>
    <message>
        <source> Not mapped / looks wrong</source>
        <translation> Nicht zugeordnet / sieht falsch aus</translation>
    </message>
</context>
<context>
    <name>contacts::ImportReadTask</name>
    <message>
        <source>The file could not be read: %1 Nothing was imported.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1 Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBook</name>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Telefon Arbeit</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBookWindow</name>
    <message>
        <source>From an Online Address Book</source>
        <translation>Aus einem Online-Adressbuch</translation>
    </message>
    <message>
        <source>From an online address book</source>
        <translation>Aus einem Online-Adressbuch</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Hier vorgenommene Änderungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>dav.example.com or https://dav.example.com/contacts/</source>
        <translation>dav.example.com oder https://dav.example.com/contacts/</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Adressbücher suchen</translation>
    </message>
    <message>
        <source>Address books:</source>
        <translation>Adressbücher:</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Abgerufene Karten</translation>
    </message>
    <message>
        <source>Fetch Cards</source>
        <translation>Karten abrufen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Type the address of your online address book (CardDAV), your user name and your password. Many providers want an app password for other programs: make one in your account&apos;s security settings on their web site. Providers that allow signing in only through their own web page (OAuth2) are not supported yet: export the contacts from your phone as a vCard file and use Import… with that file instead.</source>
        <translation>Geben Sie die Adresse Ihres Online-Adressbuchs (CardDAV), Ihren Benutzernamen und Ihr Passwort ein. Viele Anbieter verlangen für andere Programme ein App-Passwort: Legen Sie es in den Sicherheitseinstellungen Ihres Kontos auf deren Website an. Anbieter, bei denen man sich nur über ihre eigene Webseite anmelden kann (OAuth2), werden noch nicht unterstützt: Exportieren Sie die Kontakte von Ihrem Telefon als vCard-Datei und verwenden Sie stattdessen „Importieren…“ mit dieser Datei.</translation>
    </message>
    <message>
        <source>Looking for address books…</source>
        <translation>Adressbücher werden gesucht…</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>%1 (1 card)</source>
        <translation>%1 (1 Karte)</translation>
    </message>
    <message>
        <source>%1 (%2 cards)</source>
        <translation>%1 (%2 Karten)</translation>
    </message>
    <message>
        <source>One address book found.</source>
        <translation>Ein Adressbuch gefunden.</translation>
    </message>
    <message>
        <source>%1 address books found: choose one.</source>
        <translation>%1 Adressbücher gefunden: Wählen Sie eines.</translation>
    </message>
    <message>
        <source>Fetching the cards…</source>
        <translation>Karten werden abgerufen…</translation>
    </message>
    <message>
        <source>Your user name and password would be sent there too. Go on there?</source>
        <translation>Ihr Benutzername und Ihr Passwort würden ebenfalls dorthin gesendet. Dorthin weitergehen?</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineFetchTask</name>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 von %2 Karten</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineUpdateWindow</name>
    <message>
        <source>Update from Online Address Book</source>
        <translation>Aus Online-Adressbuch aktualisieren</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Aktualisieren aus %1</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Hier vorgenommene Änderungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Abgerufene Karten</translation>
    </message>
    <message>
        <source>Changes on the server</source>
        <translation>Änderungen auf dem Server</translation>
    </message>
    <message>
        <source> What happened</source>
        <translation> Was geschah</translation>
    </message>
    <message>
        <source> Contact</source>
        <translation> Kontakt</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Aktion</translation>
    </message>
    <message>
        <source> Details</source>
        <translation> Einzelheiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Asking the server what changed…</source>
        <translation>Server wird nach Änderungen gefragt…</translation>
    </message>
    <message>
        <source>Nothing has changed on the server since the last update.</source>
        <translation>Seit der letzten Aktualisierung hat sich auf dem Server nichts geändert.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 changes on the server. Choose what to do with each; nothing is stored until you press Update.</source>
        <translation>%1 Änderungen auf dem Server. Wählen Sie für jede, was geschehen soll; gespeichert wird erst, wenn Sie „Aktualisieren“ drücken.</translation>
    </message>
    <message>
        <source>New on the server</source>
        <translation>Neu auf dem Server</translation>
    </message>
    <message>
        <source>Changed on the server</source>
        <translation>Auf dem Server geändert</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <translation>Hier und auf dem Server geändert</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Auf dem Server gelöscht</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>So lassen, wie er ist</translation>
    </message>
    <message>
        <source>Update it</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version</source>
        <translation>Fassung dieses Computers behalten</translation>
    </message>
    <message>
        <source>Take the server&apos;s version</source>
        <translation>Fassung des Servers übernehmen</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete it</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <translation>Was mit %1 geschehen soll</translation>
    </message>
    <message>
        <source>No online address book has been brought in yet. Use “From an online address book…” first.</source>
        <translation>Es wurde noch kein Online-Adressbuch übernommen. Verwenden Sie zuerst „Aus einem Online-Adressbuch…“.</translation>
    </message>
    <message>
        <source>Nothing was fetched. To use that server, choose your address book again with “From an online address book…”.</source>
        <translation>Es wurde nichts abgerufen. Um diesen Server zu verwenden, wählen Sie Ihr Adressbuch erneut mit „Aus einem Online-Adressbuch…“.</translation>
    </message>
</context>
<context>
    <name>contacts::contactbook</name>
    <message>
        <source>Contact Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nachname</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-Mail</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Telefon</translation>
    </message>
    <message>
        <source> Cell</source>
        <translation> Handy</translation>
    </message>
    <message>
        <source>  New Contact</source>
        <translation>  Neuer Kontakt</translation>
    </message>
    <message>
        <source>  Edit Contact</source>
        <translation>  Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>  Delete</source>
        <translation>  Löschen</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vorschau / Drucken</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete? Are you sure?</source>
        <translation>Löschen? Sind Sie sicher?</translation>
    </message>
    <message>
        <source>No Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv *.txt);;All files (*)</source>
        <translation>Adressbücher (*.vcf *.vcard *.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export only the %1 ticked contacts? No exports every contact.</source>
        <translation>Nur die %1 angehakten Kontakte exportieren? „Nein“ exportiert alle Kontakte.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf);;CSV, for spreadsheets and web mail (*.csv)</source>
        <translation>vCard 4.0 (*.vcf);;CSV, für Tabellenkalkulationen und Webmail (*.csv)</translation>
    </message>
    <message>
        <source>contacts.vcf</source>
        <translation>kontakte.vcf</translation>
    </message>
    <message>
        <source>1 contact exported</source>
        <translation>1 Kontakt exportiert</translation>
    </message>
    <message>
        <source>%1 contacts exported</source>
        <translation>%1 Kontakte exportiert</translation>
    </message>
    <message>
        <source>From an online address book…</source>
        <translation>Aus einem Online-Adressbuch…</translation>
    </message>
    <message>
        <source>Update from online address book</source>
        <translation>Aus Online-Adressbuch aktualisieren</translation>
    </message>
</context>
<context>
    <name>contacts::editcontact</name>
    <message>
        <source>Edit Contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>Diesen Kontakt gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source> Work Phone:</source>
        <translation> Telefon dienstlich:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Handy:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Durchsuchen</translation>
    </message>
    <message>
        <source> Enlarge</source>
        <translation> Vergrößern</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Birthday / Interest</source>
        <translation>Geburtstag / Interessen</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Interessen:</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Vorheriger Kontakt</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Nächster Kontakt</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vorschau / Drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile.</source>
        <translation>Dieser Kontakt wurde inzwischen gelöscht.</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile, in the contact book or by another copy of the program.
Keep what you typed as a new contact?</source>
        <translation>Dieser Kontakt wurde inzwischen gelöscht, im Adressbuch oder von einer anderen Kopie des Programms.
Das Eingegebene als neuen Kontakt behalten?</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1</source>
        <translation>Der Kontakt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1
Your changes are kept.</source>
        <translation>Der Kontakt konnte nicht gespeichert werden: %1
Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Someone else changed this contact while you were editing it (%1).
Your changes are kept: press OK to store them over the other changes, or Cancel to drop them.</source>
        <translation>Jemand anderes hat diesen Kontakt geändert, während Sie ihn bearbeitet haben (%1).
Ihre Änderungen bleiben erhalten: Mit „OK“ speichern Sie sie über die anderen Änderungen, mit „Abbrechen“ verwerfen Sie sie.</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Kalender…</translation>
    </message>
    <message>
        <source>Choose the birthday from a calendar</source>
        <translation>Geburtstag aus einem Kalender wählen</translation>
    </message>
</context>
<context>
    <name>contacts::findduplicates</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte finden</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Wahrscheinliche Duplikate</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>Es wurden keine wahrscheinlichen Duplikate gefunden.</translation>
    </message>
    <message>
        <source>All of them, one below the other</source>
        <translation>Alle, untereinander</translation>
    </message>
    <message>
        <source>These contacts agree in every field they fill in.</source>
        <translation>Diese Kontakte stimmen in jedem ausgefüllten Feld überein.</translation>
    </message>
    <message>
        <source>Where the contacts differ, choose what to keep:</source>
        <translation>Wo sich die Kontakte unterscheiden, wählen Sie, was bleiben soll:</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1
Nothing was changed.</source>
        <translation>Die Kontakte konnten nicht zusammengeführt werden: %1
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Merged into one contact</source>
        <translation>Zu einem Kontakt zusammengeführt</translation>
    </message>
    <message>
        <source>The contact after the merge</source>
        <translation>Der Kontakt nach dem Zusammenführen</translation>
    </message>
    <message>
        <source>After the merge:
%1</source>
        <translation>Nach dem Zusammenführen:
%1</translation>
    </message>
</context>
<context>
    <name>contacts::importcontacts</name>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose for each column the field it goes into; the first rows show what it holds.</source>
        <translation>Die Spalten dieser Datei wurden nicht erkannt. Wählen Sie für jede Spalte das Feld, in das sie gehört; die ersten Zeilen zeigen, was sie enthält.</translation>
    </message>
    <message>
        <source>The first line is a contact (the file has no column names)</source>
        <translation>Die erste Zeile ist ein Kontakt (die Datei hat keine Spaltennamen)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Abbrechen</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 can be imported, the other %3 are left out.</source>
        <translation>Die Datei hat %1 Spalten: Nur die ersten %2 können importiert werden, die übrigen %3 werden weggelassen.</translation>
    </message>
    <message>
        <source>Skip All Duplicates</source>
        <translation>Alle Duplikate überspringen</translation>
    </message>
    <message>
        <source>Update All Duplicates</source>
        <translation>Alle Duplikate aktualisieren</translation>
    </message>
    <message>
        <source>Add All Duplicates</source>
        <translation>Alle Duplikate hinzufügen</translation>
    </message>
    <message>
        <source>Change Columns…</source>
        <translation>Spalten ändern…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>1 contact read.</source>
        <translation>1 Kontakt gelesen.</translation>
    </message>
    <message>
        <source>%1 contacts read.</source>
        <translation>%1 Kontakte gelesen.</translation>
    </message>
    <message>
        <source>%1 may already be in the contact book: choose for each whether to skip it, update the existing contact or add it anyway.</source>
        <translation>%1 sind vielleicht schon im Adressbuch: Wählen Sie für jeden, ob er übersprungen, der vorhandene Kontakt aktualisiert oder er trotzdem hinzugefügt wird.</translation>
    </message>
    <message>
        <source>1 has something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>Bei 1 gibt es etwas, das nicht zugeordnet werden konnte (es kommt in die Notizen) oder falsch aussieht.</translation>
    </message>
    <message>
        <source>%1 have something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>Bei %1 gibt es etwas, das nicht zugeordnet werden konnte (es kommt in die Notizen) oder falsch aussieht.</translation>
    </message>
    <message>
        <source>Nothing is stored until you press Import.</source>
        <translation>Gespeichert wird erst, wenn Sie „Importieren“ drücken.</translation>
    </message>
    <message>
        <source>How much of the file is read</source>
        <translation>Wie viel der Datei gelesen ist</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Making the contacts of %1…</source>
        <translation>Kontakte aus %1 werden angelegt…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
</context>
<context>
    <name>contacts::oneimage</name>
    <message>
        <source>Enlarged Image</source>
        <translation>Vergrößertes Bild</translation>
    </message>
</context>
<context>
    <name>contacts::printcontactbook</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nachname</translation>
    </message>
    <message>
        <source>Select Contacts</source>
        <translation>Kontakte auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vorschau / Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Labels and Envelopes</source>
        <translation>Etiketten und Umschläge</translation>
    </message>
    <message>
        <source>Start at label</source>
        <translation>Beginnen bei Etikett</translation>
    </message>
    <message>
        <source>Printer offset right</source>
        <translation>Druckerversatz nach rechts</translation>
    </message>
    <message>
        <source>Printer offset down</source>
        <translation>Druckerversatz nach unten</translation>
    </message>
    <message>
        <source>Print Alignment Test</source>
        <translation>Ausrichtungstest drucken</translation>
    </message>
</context>
<context>
    <name>contacts::returnaddress</name>
    <message>
        <source>Return Address</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Absender:</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Side Column One</source>
        <translation>Seitenspalte eins</translation>
    </message>
    <message>
        <source>Side Column Two</source>
        <translation>Seitenspalte zwei</translation>
    </message>
    <message>
        <source>Side Column Three</source>
        <translation>Seitenspalte drei</translation>
    </message>
    <message>
        <source>   Preview / Print</source>
        <translation>   Vorschau / Drucken</translation>
    </message>
    <message>
        <source> Preview / Print to Contacts</source>
        <translation> Vorschau / Für Kontakte drucken</translation>
    </message>
    <message>
        <source>Side column one title</source>
        <translation>Titel der Seitenspalte eins</translation>
    </message>
    <message>
        <source>Side column two title</source>
        <translation>Titel der Seitenspalte zwei</translation>
    </message>
    <message>
        <source>Side column three title</source>
        <translation>Titel der Seitenspalte drei</translation>
    </message>
    <message>
        <source>  Newsletter  </source>
        <translation>  Rundbrief  </translation>
    </message>
    <message>
        <source>Create Newsletter</source>
        <translation>Rundbrief erstellen</translation>
    </message>
    <message>
        <source>  Contact Book</source>
        <translation>  Adressbuch</translation>
    </message>
    <message>
        <source>  Ideas</source>
        <translation>  Ideen</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vorschau / Drucken</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-Mail</translation>
    </message>
    <message>
        <source> Select Template</source>
        <translation> Vorlage wählen</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <source>Side Column</source>
        <translation>Seitenspalte</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Two side columns, the text and four pictures</source>
        <translation>Zwei Seitenspalten, der Text und vier Bilder</translation>
    </message>
    <message>
        <source>A side column beside the text, four pictures below</source>
        <translation>Eine Seitenspalte neben dem Text, vier Bilder darunter</translation>
    </message>
    <message>
        <source>The text over six pictures</source>
        <translation>Der Text über sechs Bildern</translation>
    </message>
    <message>
        <source>Three side columns and four pictures</source>
        <translation>Drei Seitenspalten und vier Bilder</translation>
    </message>
    <message>
        <source>The text over three side columns</source>
        <translation>Der Text über drei Seitenspalten</translation>
    </message>
    <message>
        <source>The text alone</source>
        <translation>Nur der Text</translation>
    </message>
    <message>
        <source>A large picture over the text</source>
        <translation>Ein großes Bild über dem Text</translation>
    </message>
    <message>
        <source>The text over a large picture</source>
        <translation>Der Text über einem großen Bild</translation>
    </message>
    <message>
        <source>The text beside two pictures</source>
        <translation>Der Text neben zwei Bildern</translation>
    </message>
    <message>
        <source>The text over two pictures</source>
        <translation>Der Text über zwei Bildern</translation>
    </message>
    <message>
        <source>A picture over the text, a side column beside</source>
        <translation>Ein Bild über dem Text, daneben eine Seitenspalte</translation>
    </message>
    <message>
        <source>A side column, the text and four pictures</source>
        <translation>Eine Seitenspalte, der Text und vier Bilder</translation>
    </message>
    <message>
        <source>Side Column One Title</source>
        <translation>Titel der Seitenspalte eins</translation>
    </message>
    <message>
        <source>Side Column Two Title</source>
        <translation>Titel der Seitenspalte zwei</translation>
    </message>
    <message>
        <source>Side Column Three Title</source>
        <translation>Titel der Seitenspalte drei</translation>
    </message>
    <message>
        <source>Another user changed a title while you were working on it.
Store your version of it?</source>
        <translation>Ein anderer Benutzer hat einen Titel geändert, während Sie daran gearbeitet haben.
Ihre Fassung speichern?</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>editor::BorderThemeArea</name>
    <message>
        <source>  Border Theme  </source>
        <translation>  Rahmen  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source> Select Images</source>
        <translation> Bilder auswählen</translation>
    </message>
    <message>
        <source>Border theme sample %1</source>
        <translation>Rahmenmuster %1</translation>
    </message>
</context>
<context>
    <name>editor::BoundLineEdit</name>
    <message>
        <source>This box</source>
        <translation>Dieses Feld</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Das Feld „%1“</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters.</source>
        <translation>%1 nimmt höchstens %2 Zeichen auf.</translation>
    </message>
</context>
<context>
    <name>editor::BoundTextEdit</name>
    <message>
        <source>This text is longer than the %1 characters the box takes. It is shown cut and kept as stored; it cannot be changed here.</source>
        <translation>Dieser Text ist länger als die %1 Zeichen, die das Feld aufnimmt. Er wird gekürzt angezeigt und unverändert gespeichert; hier lässt er sich nicht ändern.</translation>
    </message>
    <message>
        <source>This box</source>
        <translation>Dieses Feld</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>Das Feld „%1“</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters; the rest was left out.</source>
        <translation>%1 nimmt höchstens %2 Zeichen auf; der Rest wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>editor::ColorThemeArea</name>
    <message>
        <source>  Color Theme  </source>
        <translation>  Farbschema  </translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>Farbmuster %1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>editor::LayoutPage</name>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Main text</source>
        <translation>Haupttext</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Main text:</source>
        <translation>Haupttext:</translation>
    </message>
    <message>
        <source>How much of the main text prints</source>
        <translation>Wie viel vom Haupttext gedruckt wird</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>Text von „%1“</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Shorten the text, or choose a layout with more room for it.</source>
        <translation>Kürzen Sie den Text oder wählen Sie einen Seitenaufbau mit mehr Platz dafür.</translation>
    </message>
</context>
<context>
    <name>editor::LayoutSketch</name>
    <message>
        <source>Sketch of layout %1</source>
        <translation>Skizze von Seitenaufbau %1</translation>
    </message>
</context>
<context>
    <name>editor::PictureFrame</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>editor::PictureSlot</name>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Browse for picture %1</source>
        <translation>Bild %1 suchen</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Durchsuchen</translation>
    </message>
</context>
<context>
    <name>editor::PrintPanel</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview and print the newsletter</source>
        <translation>Rundbrief ansehen und drucken</translation>
    </message>
    <message>
        <source>Preview and print the newsletter for contacts</source>
        <translation>Rundbrief für Kontakte ansehen und drucken</translation>
    </message>
    <message>
        <source>Name on copies without a contact</source>
        <translation>Name auf Exemplaren ohne Kontakt</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Name on copies without a contact:</source>
        <translation>Name auf Exemplaren ohne Kontakt:</translation>
    </message>
</context>
<context>
    <name>editor::TitleBox</name>
    <message>
        <source>Edit the list of %1s</source>
        <translation>Liste bearbeiten: %1</translation>
    </message>
    <message>
        <source>Edit the list of titles</source>
        <translation>Titelliste bearbeiten</translation>
    </message>
</context>
<context>
    <name>editor::additionalimages</name>
    <message>
        <source>Additional Images</source>
        <translation>Zusatzbilder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Additional picture</source>
        <translation>Zusatzbild</translation>
    </message>
    <message>
        <source>Caption of additional picture %1</source>
        <translation>Bildunterschrift von Zusatzbild %1</translation>
    </message>
</context>
<context>
    <name>editor::borderimages</name>
    <message>
        <source>Border Clipart</source>
        <translation>Rahmen-Cliparts</translation>
    </message>
    <message>
        <source>Royalty Free Clipart available in the clipart folder</source>
        <translation>Lizenzfreie Cliparts im Ordner „clipart“</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Rahmenbild</translation>
    </message>
    <message>
        <source>More Clipart on the web</source>
        <translation>Mehr Cliparts im Internet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Motiv:</translation>
    </message>
    <message>
        <source>Use This Set</source>
        <translation>Diesen Satz verwenden</translation>
    </message>
</context>
<context>
    <name>editor::contactdetails</name>
    <message>
        <source>Newsletter editor</source>
        <translation>Rundbrief-Editor</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Rundbrief</translation>
    </message>
    <message>
        <source>The layout of the newsletter. Click to choose another.</source>
        <translation>Der Seitenaufbau des Rundbriefs. Klicken, um einen anderen zu wählen.</translation>
    </message>
    <message>
        <source>Layout %1: %2</source>
        <translation>Seitenaufbau %1: %2</translation>
    </message>
</context>
<context>
    <name>editor::ideas</name>
    <message>
        <source>Newsletter Ideas and Tips</source>
        <translation>Ideen und Tipps für Rundbriefe</translation>
    </message>
    <message>
        <source>A sample newsletter</source>
        <translation>Ein Beispiel-Rundbrief</translation>
    </message>
    <message>
        <source>Holiday Newsletters</source>
        <translation>Rundbriefe zu Feiertagen</translation>
    </message>
    <message>
        <source>Periodic Newsletters</source>
        <translation>Regelmäßige Rundbriefe</translation>
    </message>
    <message>
        <source>Event Newsletters</source>
        <translation>Rundbriefe zu Anlässen</translation>
    </message>
    <message>
        <source>Invitation Ideas</source>
        <translation>Ideen für Einladungen</translation>
    </message>
    <message>
        <source>A light bulb</source>
        <translation>Eine Glühbirne</translation>
    </message>
    <message>
        <source>Ideas and Tips</source>
        <translation>Ideen und Tipps</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>A blue payment card</source>
        <translation>Eine blaue Zahlungskarte</translation>
    </message>
    <message>
        <source>A red payment card</source>
        <translation>Eine rote Zahlungskarte</translation>
    </message>
    <message>
        <source>A teal card for paying online</source>
        <translation>Eine petrolfarbene Karte zum Bezahlen im Internet</translation>
    </message>
    <message>
        <source>Order Stationery Online</source>
        <translation>Briefpapier online bestellen</translation>
    </message>
    <message>
        <source>New Years</source>
        <translation>Neujahr</translation>
    </message>
    <message>
        <source>Valentine&apos;s Day</source>
        <translation>Valentinstag</translation>
    </message>
    <message>
        <source>St. Patrick&apos;s Day</source>
        <translation>St. Patrick’s Day</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Ostern</translation>
    </message>
    <message>
        <source>Passover</source>
        <translation>Pessach</translation>
    </message>
    <message>
        <source>Mother&apos;s Day</source>
        <translation>Muttertag</translation>
    </message>
    <message>
        <source>Father&apos;s Day</source>
        <translation>Vatertag</translation>
    </message>
    <message>
        <source>Memorial Day</source>
        <translation>Memorial Day</translation>
    </message>
    <message>
        <source>Fourth of July</source>
        <translation>4. Juli</translation>
    </message>
    <message>
        <source>Labor Day</source>
        <translation>Tag der Arbeit</translation>
    </message>
    <message>
        <source>Grandparent&apos;s Day</source>
        <translation>Großelterntag</translation>
    </message>
    <message>
        <source>Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>Thanksgiving</source>
        <translation>Thanksgiving</translation>
    </message>
    <message>
        <source>Christmas</source>
        <translation>Weihnachten</translation>
    </message>
    <message>
        <source>New Baby</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Verlobung</translation>
    </message>
    <message>
        <source>Wedding</source>
        <translation>Hochzeit</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Schulabschluss</translation>
    </message>
    <message>
        <source>Sporting Events</source>
        <translation>Sportereignisse</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>Religiöse Feste</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Seasonal</source>
        <translation>Jahreszeitlich</translation>
    </message>
    <message>
        <source>Birthday Party</source>
        <translation>Geburtstagsfeier</translation>
    </message>
    <message>
        <source>Baby Shower</source>
        <translation>Babyparty</translation>
    </message>
    <message>
        <source>Bachelorette Party</source>
        <translation>Junggesellinnenabschied</translation>
    </message>
    <message>
        <source>Baptism/Christening</source>
        <translation>Taufe</translation>
    </message>
    <message>
        <source>Bridal Shower</source>
        <translation>Brautparty</translation>
    </message>
    <message>
        <source>Brunch/Luncheon</source>
        <translation>Brunch/Mittagessen</translation>
    </message>
    <message>
        <source>Cocktails/Dinner</source>
        <translation>Cocktails/Abendessen</translation>
    </message>
    <message>
        <source>Engagement Party</source>
        <translation>Verlobungsfeier</translation>
    </message>
    <message>
        <source>Family Reunion</source>
        <translation>Familientreffen</translation>
    </message>
    <message>
        <source>Picnic/Outdoor</source>
        <translation>Picknick/Im Freien</translation>
    </message>
    <message>
        <source>Bachelor Party</source>
        <translation>Junggesellenabschied</translation>
    </message>
    <message>
        <source>House Warming</source>
        <translation>Einweihungsfeier</translation>
    </message>
    <message>
        <source>Holiday Party</source>
        <translation>Feiertagsfeier</translation>
    </message>
    <message>
        <source>New Years Party</source>
        <translation>Silvesterfeier</translation>
    </message>
</context>
<context>
    <name>editor::sidetitlewindow</name>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Type part of a title</source>
        <translation>Einen Teil eines Titels eingeben</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Type the title, then move on or close the window to keep it.</source>
        <translation>Geben Sie den Titel ein und gehen Sie weiter oder schließen Sie das Fenster, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>To change the titles, choose &quot;Add&quot; or &quot;Edit&quot;.</source>
        <translation>Um die Titel zu ändern, wählen Sie „Hinzufügen“ oder „Bearbeiten“.</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Titel %1 von %2</translation>
    </message>
    <message>
        <source>No titles</source>
        <translation>Keine Titel</translation>
    </message>
    <message>
        <source>No title contains &quot;%1&quot;</source>
        <translation>Kein Titel enthält „%1“</translation>
    </message>
    <message>
        <source>Delete the title &quot;%1&quot;?</source>
        <translation>Den Titel „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>editor::templates</name>
    <message>
        <source>Newsletter Templates</source>
        <translation>Vorlagen für den Rundbrief</translation>
    </message>
    <message>
        <source>Templates Page 1</source>
        <translation>Vorlagen Seite 1</translation>
    </message>
    <message>
        <source>Templates Page 2</source>
        <translation>Vorlagen Seite 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>Seitenaufbau %1</translation>
    </message>
    <message>
        <source>  Attach an Additional Page of Images  </source>
        <translation>  Eine Zusatzseite mit Bildern anhängen  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source> Select Pictures</source>
        <translation> Bilder auswählen</translation>
    </message>
    <message>
        <source>The additional pictures could not be stored.
%1</source>
        <translation>Die Zusatzbilder konnten nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>images</name>
    <message>
        <source>Image not available</source>
        <translation>Bild nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>Cannot make the folder %1 private: %2</source>
        <translation>Der Ordner %1 kann nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Without a desktop keyring the password is kept encrypted in your own settings folder. That protects it from someone who copies the newsletter&apos;s data folder, but not from someone who can read your own files on this computer.</source>
        <translation>Ohne Schlüsselbund des Desktops wird das Passwort verschlüsselt in Ihrem eigenen Einstellungsordner aufbewahrt. Das schützt es vor jemandem, der den Datenordner des Rundbriefs kopiert, aber nicht vor jemandem, der Ihre eigenen Dateien auf diesem Computer lesen kann.</translation>
    </message>
    <message>
        <source>the key file %1 is missing</source>
        <translation>die Schlüsseldatei %1 fehlt</translation>
    </message>
    <message>
        <source>the key file %1 cannot be opened: %2</source>
        <translation>die Schlüsseldatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the key file %1 is damaged</source>
        <translation>die Schlüsseldatei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>the encryption library could not be started</source>
        <translation>die Verschlüsselungsbibliothek konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is damaged, or was sealed for other mail settings or with another key</source>
        <translation>%1 ist beschädigt oder wurde für andere E-Mail-Einstellungen oder mit einem anderen Schlüssel versiegelt</translation>
    </message>
    <message>
        <source> The password kept in your own encrypted settings file was used.</source>
        <translation> Das in Ihrer eigenen verschlüsselten Einstellungsdatei aufbewahrte Passwort wurde verwendet.</translation>
    </message>
    <message>
        <source> Your own encrypted settings file holds no password for these settings, so none was used.</source>
        <translation> Ihre eigene verschlüsselte Einstellungsdatei enthält kein Passwort für diese Einstellungen, daher wurde keines verwendet.</translation>
    </message>
    <message>
        <source> The password kept in the older settings record was used.</source>
        <translation> Das im älteren Einstellungsdatensatz aufbewahrte Passwort wurde verwendet.</translation>
    </message>
    <message>
        <source>The page was not made.</source>
        <translation>Die Seite wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>The stored password could not be read (%1). Type it again in Email Settings.</source>
        <translation>Das gespeicherte Passwort konnte nicht gelesen werden (%1). Geben Sie es in den E-Mail-Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund Ihres Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>The password is kept encrypted in your own settings folder (%1).</source>
        <translation>Das Passwort wird verschlüsselt in Ihrem eigenen Einstellungsordner aufbewahrt (%1).</translation>
    </message>
    <message>
        <source>The password could not be stored anywhere.</source>
        <translation>Das Passwort konnte nirgends gespeichert werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer in time.</source>
        <translation>Der Schlüsselbund des Desktops hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>You stopped waiting for the desktop&apos;s keyring.</source>
        <translation>Sie haben das Warten auf den Schlüsselbund des Desktops beendet.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s keyring could not be used: it is not set up or not running.</source>
        <translation>Der Schlüsselbund Ihres Desktops konnte nicht verwendet werden: Er ist nicht eingerichtet oder läuft nicht.</translation>
    </message>
    <message>
        <source>A contact without a name</source>
        <translation>Ein Kontakt ohne Namen</translation>
    </message>
    <message>
        <source>%1 has no e-mail address.</source>
        <translation>%1 hat keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>%1 has the e-mail address &quot;%2&quot;, which cannot be used.</source>
        <translation>%1 hat die E-Mail-Adresse „%2“, die nicht verwendet werden kann.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>%1 is ticked %2 times (%3) and would get the newsletter %2 times.</source>
        <translation>%1 ist %2-mal angehakt (%3) und würde den Rundbrief %2-mal bekommen.</translation>
    </message>
    <message>
        <source>The main text has &quot;%1&quot;, which is not replaced by the first name. Write it as &lt;CONTACTNAME&gt;.</source>
        <translation>Der Haupttext enthält „%1“, das nicht durch den Vornamen ersetzt wird. Schreiben Sie es als &lt;CONTACTNAME&gt;.</translation>
    </message>
    <message>
        <source>The main text has no &lt;CONTACTNAME&gt;, so every contact gets the same page without their name.</source>
        <translation>Der Haupttext enthält kein &lt;CONTACTNAME&gt;, daher bekommt jeder Kontakt dieselbe Seite ohne seinen Namen.</translation>
    </message>
    <message>
        <source>The main text has &lt;CONTACTNAME&gt; %1 times; only the first is replaced by the first name, the others print as typed.</source>
        <translation>Der Haupttext enthält %1-mal &lt;CONTACTNAME&gt;; nur das erste wird durch den Vornamen ersetzt, die anderen werden gedruckt, wie sie geschrieben sind.</translation>
    </message>
    <message>
        <source>Before the newsletter goes out, please look at this:
</source>
        <translation>Bevor der Rundbrief hinausgeht, sehen Sie sich bitte Folgendes an:
</translation>
    </message>
    <message>
        <source>

Send it anyway, or cancel and put it right first?</source>
        <translation>

Trotzdem senden, oder abbrechen und es zuerst berichtigen?</translation>
    </message>
    <message>
        <source>Check Before Sending</source>
        <translation>Prüfung vor dem Senden</translation>
    </message>
    <message>
        <source>Send Anyway</source>
        <translation>Trotzdem senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No mail server is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>Es ist kein Mailserver eingetragen. Tragen Sie ihn unter „E-Mail-Einstellungen“ ein.</translation>
    </message>
    <message>
        <source>No sender address is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>Es ist keine Absenderadresse eingetragen. Tragen Sie sie unter „E-Mail-Einstellungen“ ein.</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it under &quot;Configure Email Settings&quot;.</source>
        <translation>Die Absenderadresse „%1“ ist keine verwendbare E-Mail-Adresse. Prüfen Sie sie unter „E-Mail-Einstellungen“.</translation>
    </message>
    <message>
        <source>1 word may be misspelt in the main text.</source>
        <translation>1 Wort im Haupttext ist vielleicht falsch geschrieben.</translation>
    </message>
    <message>
        <source>%1 words may be misspelt in the main text.</source>
        <translation>%1 Wörter im Haupttext sind vielleicht falsch geschrieben.</translation>
    </message>
    <message>
        <source>A picture of the newsletter cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>Ein Bild des Rundbriefs kann nicht gelesen werden; es würde als „Bild nicht verfügbar“ gedruckt.</translation>
    </message>
    <message>
        <source>The picture %1 is missing or cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>Das Bild %1 fehlt oder kann nicht gelesen werden; es würde als „Bild nicht verfügbar“ gedruckt.</translation>
    </message>
    <message>
        <source>The subject is empty.</source>
        <translation>Der Betreff ist leer.</translation>
    </message>
    <message>
        <source>Each message would be about %1 with its pictures; many mail servers refuse messages over 10 MB.</source>
        <translation>Jede Nachricht wäre mit ihren Bildern etwa %1 groß; viele Mailserver lehnen Nachrichten über 10 MB ab.</translation>
    </message>
    <message>
        <source>The server refused the user name or password. If your provider uses two-step sign-in, create an app password for this program.</source>
        <translation>Der Server hat Benutzername oder Passwort abgelehnt. Wenn Ihr Anbieter eine Anmeldung in zwei Schritten verwendet, legen Sie ein App-Passwort für dieses Programm an.</translation>
    </message>
    <message>
        <source>The server wants a user name and password before it sends. Fill them in under &quot;Configure Email Settings&quot;.</source>
        <translation>Der Server verlangt vor dem Senden Benutzername und Passwort. Tragen Sie sie unter „E-Mail-Einstellungen“ ein.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so nothing was sent. Check the server name in Email Settings; it must be the name your provider gives.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden, daher wurde nichts gesendet. Prüfen Sie den Servernamen in den E-Mail-Einstellungen; es muss der Name sein, den Ihr Anbieter nennt.</translation>
    </message>
    <message>
        <source>The server does not offer an encrypted connection (STARTTLS), so the password was not sent. Ask your provider for the server and port for encrypted sending.</source>
        <translation>Der Server bietet keine verschlüsselte Verbindung (STARTTLS) an, daher wurde das Passwort nicht gesendet. Fragen Sie Ihren Anbieter nach Server und Port für verschlüsseltes Senden.</translation>
    </message>
    <message>
        <source>An encrypted connection to the server could not be set up. Check the port in Email Settings: usually 587, or 465 for providers that ask for it.</source>
        <translation>Eine verschlüsselte Verbindung zum Server konnte nicht aufgebaut werden. Prüfen Sie den Port in den E-Mail-Einstellungen: meist 587, oder 465 bei Anbietern, die das verlangen.</translation>
    </message>
    <message>
        <source>The program could not connect to the mail server: nothing answers at that address and port. Check the server name and port in Email Settings.</source>
        <translation>Das Programm konnte keine Verbindung zum Mailserver herstellen: Unter dieser Adresse und diesem Port antwortet nichts. Prüfen Sie Servername und Port in den E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>The mail server was not found. Check its name in Email Settings and that the computer is connected to the internet.</source>
        <translation>Der Mailserver wurde nicht gefunden. Prüfen Sie seinen Namen in den E-Mail-Einstellungen und ob der Computer mit dem Internet verbunden ist.</translation>
    </message>
    <message>
        <source>The mail server stopped answering (timed out). Check the internet connection, or try again later.</source>
        <translation>Der Mailserver hat aufgehört zu antworten (Zeitüberschreitung). Prüfen Sie die Internetverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server refused this address. Check the contact&apos;s e-mail address.</source>
        <translation>Der Server hat diese Adresse abgelehnt. Prüfen Sie die E-Mail-Adresse des Kontakts.</translation>
    </message>
    <message>
        <source>The message is too large for this server. Use fewer or smaller pictures, or leave out the additional page.</source>
        <translation>Die Nachricht ist für diesen Server zu groß. Verwenden Sie weniger oder kleinere Bilder oder lassen Sie die Zusatzseite weg.</translation>
    </message>
    <message>
        <source>The server is limiting how many messages may be sent. Set a lower limit in Email Settings, or send the rest later.</source>
        <translation>Der Server begrenzt, wie viele Nachrichten gesendet werden dürfen. Stellen Sie in den E-Mail-Einstellungen eine niedrigere Grenze ein oder senden Sie den Rest später.</translation>
    </message>
    <message>
        <source>The server could not take the message just now. Try again later.</source>
        <translation>Der Server konnte die Nachricht gerade nicht annehmen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server refused the message.</source>
        <translation>Der Server hat die Nachricht abgelehnt.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it accepted the message.</source>
        <translation>Die Verbindung zum Server brach ab, bevor er die Nachricht angenommen hatte.</translation>
    </message>
    <message>
        <source>The e-mail address is not usable. Check it in the contact book.</source>
        <translation>Die E-Mail-Adresse ist nicht verwendbar. Prüfen Sie sie im Adressbuch.</translation>
    </message>
    <message>
        <source>The newsletter page could not be made or read.</source>
        <translation>Die Seite des Rundbriefs konnte nicht erstellt oder gelesen werden.</translation>
    </message>
    <message>
        <source>The mail server setting is not a server name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>Die Einstellung des Mailservers ist kein Servername (bei Bedarf mit „:Port“). Prüfen Sie sie in den E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>Not sent: the run was stopped.</source>
        <translation>Nicht gesendet: der Versand wurde angehalten.</translation>
    </message>
    <message>
        <source>The message could not be sent because of a network or server problem. Try again later.</source>
        <translation>Die Nachricht konnte wegen eines Netzwerk- oder Serverproblems nicht gesendet werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source> (The server said: </source>
        <translation> (Der Server sagte: </translation>
    </message>
    <message>
        <source>Skipped: no longer in the contact book.</source>
        <translation>Übersprungen: nicht mehr im Adressbuch.</translation>
    </message>
    <message>
        <source>Skipped: the contact has no e-mail address now.</source>
        <translation>Übersprungen: Der Kontakt hat jetzt keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Skipped: the contact&apos;s e-mail address is now %1.</source>
        <translation>Übersprungen: Die E-Mail-Adresse des Kontakts ist jetzt %1.</translation>
    </message>
    <message>
        <source>

Not sent to:</source>
        <translation>

Nicht gesendet an:</translation>
    </message>
    <message>
        <source>Nothing was sent: none of those contacts is in the contact book as the run recorded them.</source>
        <translation>Es wurde nichts gesendet: Keiner dieser Kontakte steht so im Adressbuch, wie der Versand ihn festgehalten hat.</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to this contact?</source>
        <translation>Den Rundbrief „%1“ an diesen Kontakt senden?</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to these %2 contacts?</source>
        <translation>Den Rundbrief „%1“ an diese %2 Kontakte senden?</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… und %1 weitere</translation>
    </message>
    <message>
        <source>The run could not be recorded in &quot;%1&quot;, so it cannot be resumed if it is cut short.</source>
        <translation>Der Versand konnte nicht in „%1“ festgehalten werden, daher kann er nach einer Unterbrechung nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Rundbrief per E-Mail</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>Kein Kontakt ist angehakt, daher wurde kein Rundbrief gesendet.</translation>
    </message>
    <message>
        <source>The newsletter was sent.</source>
        <translation>Der Rundbrief wurde gesendet.</translation>
    </message>
    <message>
        <source>The newsletter was not sent.</source>
        <translation>Der Rundbrief wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 of %2 newsletters were sent.</source>
        <translation>%1 von %2 Rundbriefen wurden gesendet.</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

Nicht gesendet:</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>waiting %1: limit of %2 a minute</source>
        <translation>warte %1: höchstens %2 pro Minute</translation>
    </message>
    <message>
        <source> The newsletter to %1 was sent, but the outbox does not know it. Make room on that disk before sending to the contacts not reached: at most %1 may receive it again.</source>
        <translation> Der Rundbrief an %1 wurde gesendet, aber der Postausgang weiß es nicht. Schaffen Sie Platz auf diesem Datenträger, bevor Sie an die nicht erreichten Kontakte senden: Höchstens %1 bekommt ihn dann noch einmal.</translation>
    </message>
    <message>
        <source>Not sent: the run stopped because </source>
        <translation>Nicht gesendet: der Versand brach ab, denn </translation>
    </message>
    <message>
        <source>waiting %1 before trying %2 again</source>
        <translation>warte %1, bevor %2 erneut versucht wird</translation>
    </message>
    <message>
        <source>These settings work: nothing was sent.</source>
        <translation>Diese Einstellungen funktionieren: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The connection is not encrypted: the server offers no TLS.</source>
        <translation>Die Verbindung ist nicht verschlüsselt: Der Server bietet kein TLS an.</translation>
    </message>
    <message>
        <source>No user name is set, so no login was tried.</source>
        <translation>Es ist kein Benutzername eingetragen, daher wurde keine Anmeldung versucht.</translation>
    </message>
    <message>
        <source>Logged in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>The test was stopped before it ended.</source>
        <translation>Der Test wurde vor seinem Ende angehalten.</translation>
    </message>
    <message>
        <source>The server sent a different certificate from the one you chose to trust, so the connection was stopped before the password was sent.</source>
        <translation>Der Server hat ein anderes Zertifikat gesendet als das, dem Sie vertrauen wollten, daher wurde die Verbindung vor dem Senden des Passworts beendet.</translation>
    </message>
    <message>
        <source>Reached the mail server %1.</source>
        <translation>Mailserver %1 erreicht.</translation>
    </message>
    <message>
        <source>The connection is encrypted (TLS).</source>
        <translation>Die Verbindung ist verschlüsselt (TLS).</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it in Email Settings.</source>
        <translation>Die Absenderadresse „%1“ ist keine verwendbare E-Mail-Adresse. Prüfen Sie sie in den E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>There is no e-mail address. Add one in the contact book.</source>
        <translation>Es gibt keine E-Mail-Adresse. Tragen Sie eine im Adressbuch ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable e-mail address. Check it in the contact book.</source>
        <translation>„%1“ ist keine verwendbare E-Mail-Adresse. Prüfen Sie sie im Adressbuch.</translation>
    </message>
    <message>
        <source>The attachment &quot;%1&quot; cannot be read.</source>
        <translation>Der Anhang „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; is not a host name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>Der Mailserver „%1“ ist kein Hostname (bei Bedarf mit „:Port“). Prüfen Sie ihn in den E-Mail-Einstellungen.</translation>
    </message>
    <message>
        <source>No test was sent: %1</source>
        <translation>Es wurde kein Test gesendet: %1</translation>
    </message>
    <message>
        <source>No test was sent: No contact is ticked.</source>
        <translation>Es wurde kein Test gesendet: Kein Kontakt ist angehakt.</translation>
    </message>
    <message>
        <source>No test was sent: the sender address in Email Settings is not a usable e-mail address, and the test goes to it.</source>
        <translation>Es wurde kein Test gesendet: Die Absenderadresse in den E-Mail-Einstellungen ist keine verwendbare E-Mail-Adresse, und der Test geht an sie.</translation>
    </message>
    <message>
        <source>the first ticked contact</source>
        <translation>den ersten angehakten Kontakt</translation>
    </message>
    <message>
        <source>A test of the message for %1 was sent to %2.</source>
        <translation>Ein Test der Nachricht für %1 wurde an %2 gesendet.</translation>
    </message>
    <message>
        <source>The test to %1 was stopped and not sent.</source>
        <translation>Der Test an %1 wurde angehalten und nicht gesendet.</translation>
    </message>
    <message>
        <source>The test to %1 was not sent: %2</source>
        <translation>Der Test an %1 wurde nicht gesendet: %2</translation>
    </message>
    <message>
        <source>Not sent: </source>
        <translation>Nicht gesendet: </translation>
    </message>
    <message>
        <source>Google lets mail programs send only with an app password: turn on 2-Step Verification in your Google Account, create an app password there and type it as the password. The user name is your whole Gmail address.</source>
        <translation>Google lässt E-Mail-Programme nur mit einem App-Passwort senden: Schalten Sie in Ihrem Google-Konto die Bestätigung in zwei Schritten ein, legen Sie dort ein App-Passwort an und geben Sie es als Passwort ein. Der Benutzername ist Ihre vollständige Gmail-Adresse.</translation>
    </message>
    <message>
        <source>With two-step verification on, Microsoft asks for an app password, made in your Microsoft account&apos;s security settings. Microsoft may refuse mail programs that sign in with a password at all; if &quot;Test Settings&quot; fails although the password is right, send with another provider. The user name is your whole address.</source>
        <translation>Mit eingeschalteter Bestätigung in zwei Schritten verlangt Microsoft ein App-Passwort, das Sie in den Sicherheitseinstellungen Ihres Microsoft-Kontos anlegen. Microsoft lehnt E-Mail-Programme, die sich mit einem Passwort anmelden, womöglich ganz ab; wenn „Einstellungen testen“ trotz richtigem Passwort fehlschlägt, senden Sie über einen anderen Anbieter. Der Benutzername ist Ihre vollständige Adresse.</translation>
    </message>
    <message>
        <source>Yahoo asks mail programs for an app password: create one under Account Security in your Yahoo account and type it as the password. The user name is your whole address.</source>
        <translation>Yahoo verlangt von E-Mail-Programmen ein App-Passwort: Legen Sie es unter „Kontosicherheit“ in Ihrem Yahoo-Konto an und geben Sie es als Passwort ein. Der Benutzername ist Ihre vollständige Adresse.</translation>
    </message>
    <message>
        <source>AOL asks mail programs for an app password: create one in your AOL account&apos;s security settings and type it as the password.</source>
        <translation>AOL verlangt von E-Mail-Programmen ein App-Passwort: Legen Sie es in den Sicherheitseinstellungen Ihres AOL-Kontos an und geben Sie es als Passwort ein.</translation>
    </message>
    <message>
        <source>Apple asks mail programs for an app-specific password: create one under Sign-In and Security in your Apple Account and type it as the password. The user name is your whole iCloud address.</source>
        <translation>Apple verlangt von E-Mail-Programmen ein app-spezifisches Passwort: Legen Sie es unter „Anmelden und Sicherheit“ in Ihrem Apple Account an und geben Sie es als Passwort ein. Der Benutzername ist Ihre vollständige iCloud-Adresse.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your GMX mailbox first; then your usual GMX password works. The user name is your whole address.</source>
        <translation>Schalten Sie zuerst in den Einstellungen Ihres GMX-Postfachs „POP3/IMAP Abruf“ ein; dann funktioniert Ihr gewohntes GMX-Passwort. Der Benutzername ist Ihre vollständige Adresse.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your WEB.DE mailbox first; then your usual WEB.DE password works. The user name is your whole address.</source>
        <translation>Schalten Sie zuerst in den Einstellungen Ihres WEB.DE-Postfachs „POP3/IMAP Abruf“ ein; dann funktioniert Ihr gewohntes WEB.DE-Passwort. Der Benutzername ist Ihre vollständige Adresse.</translation>
    </message>
    <message>
        <source>Telekom asks mail programs for a separate e-mail password, set in the Telekom customer centre; the password you sign in with there does not work. The user name is your whole address.</source>
        <translation>Die Telekom verlangt von E-Mail-Programmen ein eigenes E-Mail-Passwort, das Sie im Telekom Kundencenter festlegen; das Passwort, mit dem Sie sich dort anmelden, funktioniert nicht. Der Benutzername ist Ihre vollständige Adresse.</translation>
    </message>
    <message>
        <source>Use your whole Orange address as the user name and its mailbox password.</source>
        <translation>Verwenden Sie Ihre vollständige Orange-Adresse als Benutzernamen und das Passwort des Postfachs.</translation>
    </message>
    <message>
        <source>Use your whole Free address as the user name and its mailbox password.</source>
        <translation>Verwenden Sie Ihre vollständige Free-Adresse als Benutzernamen und das Passwort des Postfachs.</translation>
    </message>
    <message>
        <source>Use your whole Libero address as the user name and its mailbox password.</source>
        <translation>Verwenden Sie Ihre vollständige Libero-Adresse als Benutzernamen und das Passwort des Postfachs.</translation>
    </message>
    <message>
        <source>BT asks mail programs for a separate security key (an app password), made in My BT under your e-mail settings.</source>
        <translation>BT verlangt von E-Mail-Programmen einen eigenen Sicherheitsschlüssel (ein App-Passwort), den Sie in „My BT“ bei Ihren E-Mail-Einstellungen anlegen.</translation>
    </message>
    <message>
        <source>Port %1 with STARTTLS</source>
        <translation>Port %1 mit STARTTLS</translation>
    </message>
    <message>
        <source>Port %1 with TLS</source>
        <translation>Port %1 mit TLS</translation>
    </message>
    <message>
        <source>%1. %2
Help: %3</source>
        <translation>%1. %2
Hilfe: %3</translation>
    </message>
    <message>
        <source>The outbox that records the run could not be opened, so nobody was mailed.</source>
        <translation>Der Postausgang, der den Versand festhält, konnte nicht geöffnet werden, daher wurde niemandem geschrieben.</translation>
    </message>
</context>
<context>
    <name>mail::KeyringWaitRow</name>
    <message>
        <source>Waiting for your desktop keyring…</source>
        <translation>Warten auf den Schlüsselbund Ihres Desktops …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop waiting for the keyring</source>
        <translation>Nicht länger auf den Schlüsselbund warten</translation>
    </message>
</context>
<context>
    <name>mail::MimeBuilder</name>
    <message>
        <source>The newsletter reads:</source>
        <translation>Der Rundbrief lautet:</translation>
    </message>
</context>
<context>
    <name>mail::emailcontacts2</name>
    <message>
        <source>Newsletter picture</source>
        <translation>Bild des Rundbriefs</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Rundbrief per E-Mail</translation>
    </message>
    <message>
        <source>Select Contacts to Email Newsletter to:</source>
        <translation>Kontakte auswählen, die den Rundbrief per E-Mail bekommen:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Send Emails</source>
        <translation>E-Mails senden</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Test senden</translation>
    </message>
    <message>
        <source>Sends the first ticked contact&apos;s message to your own address</source>
        <translation>Sendet die Nachricht des ersten angehakten Kontakts an Ihre eigene Adresse</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Configure Email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nothing was sent: you stopped waiting for the desktop&apos;s keyring.</source>
        <translation>Nichts wurde gesendet: Sie haben das Warten auf den Schlüsselbund abgebrochen.</translation>
    </message>
    <message>
        <source>Nothing was sent: </source>
        <translation>Nichts wurde gesendet: </translation>
    </message>
    <message>
        <source>Forget it</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>The last run stopped after %1 of %2: %3 not sent yet</source>
        <translation>Der letzte Versand endete nach %1 von %2: %3 noch nicht gesendet</translation>
    </message>
    <message>
        <source>The last run sent %1 of %2: %3 failed</source>
        <translation>Beim letzten Versand gingen %1 von %2 hinaus: %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Send to the %1 not sent</source>
        <translation>An die %1 noch nicht gesendeten senden</translation>
    </message>
    <message>
        <source>Send again to the one that failed</source>
        <translation>Erneut an den fehlgeschlagenen senden</translation>
    </message>
    <message>
        <source>Send again to the %1 that failed</source>
        <translation>Erneut an die %1 fehlgeschlagenen senden</translation>
    </message>
    <message>
        <source>Sending Test…</source>
        <translation>Test wird gesendet …</translation>
    </message>
    <message>
        <source>The newsletter is still being sent. Stop sending and close the window?</source>
        <translation>Der Rundbrief wird noch gesendet. Versand anhalten und Fenster schließen?</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Email:</source>
        <translation> E-Mail:</translation>
    </message>
</context>
<context>
    <name>mail::emailsettings</name>
    <message>
        <source>Limit</source>
        <translation>Höchstzahl</translation>
    </message>
    <message>
        <source>Messages a minute at most; blank for no limit</source>
        <translation>Höchstens so viele Nachrichten pro Minute; leer für keine Begrenzung</translation>
    </message>
    <message>
        <source>(optional some ISP&apos;s don&apos;t require this)</source>
        <translation>(optional, manche Anbieter brauchen das nicht)</translation>
    </message>
    <message>
        <source>(stored — type to change)</source>
        <translation>(gespeichert – zum Ändern tippen)</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Server: %1
Ausgestellt für: %2
Ausgestellt von: %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Gültig bis: %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>SHA-256-Fingerabdruck:
%1

Diesem Zertifikat für %2 vertrauen?</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>If you don&apos;t know the information below, please contact your internet service provider.  You may also find this information in your Outlook Express or Outlook Program.</source>
        <translation>Wenn Sie die Angaben unten nicht kennen, fragen Sie bitte Ihren Internetanbieter. Sie finden sie auch in den Einstellungen Ihres bisherigen E-Mail-Programms.</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>example:  smtp.example.com</source>
        <translation>Beispiel:  smtp.example.com</translation>
    </message>
    <message>
        <source>smtp.example.com  uses port 587 with STARTTLS
smtp.example.com:465  uses TLS
smtp.example.com:25  uses port 25</source>
        <translation>smtp.example.com  nutzt Port 587 mit STARTTLS
smtp.example.com:465  nutzt TLS
smtp.example.com:25  nutzt Port 25</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>Absender-E-Mail:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Höchstzahl:</translation>
    </message>
    <message>
        <source>messages a minute at most (blank: no limit)</source>
        <translation>Nachrichten pro Minute höchstens (leer: keine Begrenzung)</translation>
    </message>
    <message>
        <source>Show the newsletter inside the message</source>
        <translation>Rundbrief in der Nachricht zeigen</translation>
    </message>
    <message>
        <source>Test Settings</source>
        <translation>Einstellungen testen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The mail settings could not all be stored.
%1</source>
        <translation>Die E-Mail-Einstellungen konnten nicht alle gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Wird getestet …</translation>
    </message>
    <message>
        <source>No test was made: </source>
        <translation>Es wurde nicht getestet: </translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Test anhalten</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sender Name:</source>
        <translation>Absendername:</translation>
    </message>
    <message>
        <source>If your provider has changed its certificate, you can trust the new one instead.

</source>
        <translation>Wenn Ihr Anbieter sein Zertifikat geändert hat, können Sie stattdessen dem neuen vertrauen.

</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Ein privater oder selbst eingerichteter Server kann trotzdem verwendet werden, wenn Sie genau diesem Zertifikat vertrauen. Tun Sie das nur, wenn es Ihr eigener Server ist oder Ihr Anbieter den Fingerabdruck bestätigt.

</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Anbieter:</translation>
    </message>
</context>
<context>
    <name>mail::sendprogress</name>
    <message>
        <source>Sending Email</source>
        <translation>E-Mails werden gesendet</translation>
    </message>
    <message>
        <source>Getting the pages ready</source>
        <translation>Die Seiten werden vorbereitet</translation>
    </message>
    <message>
        <source>Messages sent</source>
        <translation>Gesendete Nachrichten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>%1 of %2 — sending to %3</source>
        <translation>%1 von %2 – wird an %3 gesendet</translation>
    </message>
    <message>
        <source>Stopping: no further message is sent.</source>
        <translation>Wird angehalten: Es wird keine weitere Nachricht gesendet.</translation>
    </message>
</context>
<context>
    <name>mail::sendresults</name>
    <message>
        <source>Email Results</source>
        <translation>E-Mail-Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Tick only the failed ones</source>
        <translation>Nur die fehlgeschlagenen anhaken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>Kein Kontakt ist angehakt, daher wurde kein Rundbrief gesendet.</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 von %2 gesendet</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 not sent</source>
        <translation>, %1 nicht gesendet</translation>
    </message>
    <message>
        <source> The run stopped: </source>
        <translation> Der Versand wurde abgebrochen: </translation>
    </message>
    <message>
        <source> The run was stopped.</source>
        <translation> Der Versand wurde angehalten.</translation>
    </message>
    <message>
        <source>(no e-mail address)</source>
        <translation>(keine E-Mail-Adresse)</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>There is no page layout &quot;%1&quot;.</source>
        <translation>Es gibt keinen Seitenaufbau „%1“.</translation>
    </message>
    <message>
        <source>The page for &quot;%1&quot; could not be made.</source>
        <translation>Die Seite für „%1“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>The locale whose month and weekday names the pages and lists use: de_DE, fr_FR, es_ES, ...</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <comment>A date on a page or list (QDate format; MMMM is the month&apos;s name)</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>A birthday without its year (QDate format)</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>the disk holding the folder %1 is full</source>
        <translation>der Datenträger mit dem Ordner %1 ist voll</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written or its disk is full</source>
        <translation>der Ordner %1 ist nicht beschreibbar oder sein Datenträger ist voll</translation>
    </message>
    <message>
        <source>The page could not be written to &quot;%1&quot;: %2.

Free some space on that disk or make the folder writable, then try again.</source>
        <translation>Die Seite konnte nicht nach „%1“ geschrieben werden: %2.

Schaffen Sie Platz auf diesem Datenträger oder machen Sie den Ordner beschreibbar, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The page could not be saved as &quot;%1&quot;. Check that no folder of that name is in the way and that the folder may be written.</source>
        <translation>Die Seite konnte nicht als „%1“ gespeichert werden. Prüfen Sie, dass kein Ordner dieses Namens im Weg ist und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>Label Alignment Test</source>
        <translation>Ausrichtungstest für Etiketten</translation>
    </message>
    <message>
        <source>A page cannot be painted at %1 dpi: from %2 to %3 dpi.</source>
        <translation>Eine Seite kann nicht mit %1 dpi gezeichnet werden: möglich sind %2 bis %3 dpi.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no page %2.</source>
        <translation>Der Bericht „%1“ hat keine Seite %2.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no pages.</source>
        <translation>Der Bericht „%1“ hat keine Seiten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Additional Images</source>
        <translation>Zusatzbilder</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Telefonliste mit Bildern</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Ausführliche Adressliste</translation>
    </message>
    <message>
        <source>Address Labels</source>
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Briefumschläge</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Geburtstagsliste</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Rundbrief</translation>
    </message>
    <message>
        <source>the element &quot;%1&quot;</source>
        <translation>das Element „%1“</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in %2 of the file %3, &quot;%4&quot; (%5) is %6, but it must be a number from %7 to %8. Correct the file or remove it to use the installed layout.</source>
        <translation>Der Berichtsaufbau „%1“ kann nicht verwendet werden: In %2 der Datei %3 ist „%4“ (%5) %6, muss aber eine Zahl von %7 bis %8 sein. Berichtigen Sie die Datei oder entfernen Sie sie, um den installierten Aufbau zu verwenden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report name.</source>
        <translation>„%1“ ist kein Berichtsname.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names its bases in a circle.</source>
        <translation>Der Berichtsaufbau „%1“ nennt seine Grundlagen im Kreis.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; was not found.</source>
        <translation>Der Berichtsaufbau „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names &quot;%2&quot; as its base, which is not a report name (bases are other layouts in the reports folder). Correct the file %3.</source>
        <translation>Der Berichtsaufbau „%1“ nennt „%2“ als Grundlage, das kein Berichtsname ist (Grundlagen sind andere Aufbauten im Ordner reports). Berichtigen Sie die Datei %3.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be read.</source>
        <translation>Der Berichtsaufbau „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it holds no layout</source>
        <translation>sie enthält keinen Aufbau</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 bei Zeichen %2</translation>
    </message>
    <message>
        <source>The report layout file %1 cannot be used: %2.

Put back the layout as installed (reinstall the program), or mend your own copy of it.</source>
        <translation>Die Berichtsaufbau-Datei %1 kann nicht verwendet werden: %2.

Stellen Sie den Aufbau wie installiert wieder her (installieren Sie das Programm neu) oder reparieren Sie Ihre eigene Kopie.</translation>
    </message>
    <message>
        <source>the layout</source>
        <translation>der Aufbau</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in the file %2 the page %3 is %4 points, but it must be from 72 to 3000. Correct the file or remove it to use the installed layout.</source>
        <translation>Der Berichtsaufbau „%1“ kann nicht verwendet werden: In der Datei %2 ist die Seite %3 %4 Punkt groß, muss aber 72 bis 3000 sein. Berichtigen Sie die Datei oder entfernen Sie sie, um den installierten Aufbau zu verwenden.</translation>
    </message>
    <message>
        <source>The last word of the main text will not print in this layout.</source>
        <translation>Das letzte Wort des Haupttexts wird in diesem Seitenaufbau nicht gedruckt.</translation>
    </message>
    <message>
        <source>About %1 words (%2%) of the main text will not print in this layout.</source>
        <translation>Etwa %1 Wörter (%2 %) des Haupttexts werden in diesem Seitenaufbau nicht gedruckt.</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a contact&apos;s name, a page&apos;s title</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>Freunde</translation>
    </message>
</context>
<context>
    <name>output::printcontacts</name>
    <message>
        <source>Print Newsletter</source>
        <translation>Rundbrief drucken</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Vorname</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Nachname</translation>
    </message>
    <message>
        <source>Select Contacts to Print Newsletter to:</source>
        <translation>Kontakte auswählen, für die der Rundbrief gedruckt wird:</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vorschau / Drucken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Geburtstagsliste</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Cell  {record.cellphone}</source>
        <translation>Handy  {record.cellphone}</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>E-mail and phone</source>
        <translation>E-Mail und Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fax  {record.fax}</source>
        <translation>Fax  {record.fax}</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Home  {record.hphone}</source>
        <translation>Privat  {record.hphone}</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Interessen</translation>
    </message>
    <message>
        <source>More Pictures</source>
        <translation>Weitere Bilder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name and address</source>
        <translation>Name und Adresse</translation>
    </message>
    <message>
        <source>No contacts are ticked for printing.</source>
        <translation>Für den Druck sind keine Kontakte angehakt.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Page {page}</source>
        <translation>Seite {page}</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Work  {record.cophone}</source>
        <translation>Arbeit  {record.cophone}</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Etwas ist schiefgegangen: %1</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not expect.</source>
        <translation>Etwas ist schiefgegangen, womit das Programm nicht gerechnet hat.</translation>
    </message>
    <message>
        <source>Something went wrong: %1

What was stored before is kept; please try again.</source>
        <translation>Etwas ist schiefgegangen: %1

Was vorher gespeichert war, bleibt erhalten; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help pages could not be found. They belong in the program&apos;s folder:
%1</source>
        <translation>Die Hilfeseiten wurden nicht gefunden. Sie gehören in den Ordner des Programms:
%1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>What you typed in the newsletter could not be stored.</source>
        <translation>Was Sie im Rundbrief geschrieben haben, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>

The disk may be full or the data folder may not be writable. Choose No to go back to the newsletter, make room, and choose Exit again; choose Yes to quit without storing it.

Quit without storing?</source>
        <translation>

Der Datenträger ist vielleicht voll oder der Datenordner nicht beschreibbar. Wählen Sie „Nein“, um zum Rundbrief zurückzukehren, Platz zu schaffen und erneut „Beenden“ zu wählen; wählen Sie „Ja“, um ohne Speichern zu beenden.

Ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>Preview of the picture</source>
        <translation>Vorschau des Bildes</translation>
    </message>
    <message>
        <source>Point at a picture to see it here.</source>
        <translation>Zeigen Sie auf ein Bild, um es hier zu sehen.</translation>
    </message>
    <message>
        <source>No preview: this file is not a picture the program can read.</source>
        <translation>Keine Vorschau: Diese Datei ist kein Bild, das das Programm lesen kann.</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written. Choose a folder you can write to, then try again.</source>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden. Wählen Sie einen Ordner, in den Sie schreiben dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer &quot;%1&quot;. Check that it is switched on and connected, then try again.</source>
        <translation>Die Seiten konnten nicht an den Drucker „%1“ gesendet werden. Prüfen Sie, ob er eingeschaltet und angeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>See you next time</source>
        <translation>Bis zum nächsten Mal</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vor &gt;</translation>
    </message>
</context>
<context>
    <name>shell::QtAsker</name>
    <message>
        <source>Page %1 of %2 of %3</source>
        <translation>Seite %1 von %2 – %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>which page, whose page</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>shell::about</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Fendry Photo Newsletter Creator</source>
        <translation>Fendry Photo Newsletter Creator</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>%1 (the help is in English)</source>
        <translation>%1 (die Hilfe ist auf Englisch)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>shell::it</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	CTRL+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	CTRL+R</source>
        <translation>&amp;Wiederholen	Strg+R</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Strg+V</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>Alles a&amp;uswählen	Strg+A</translation>
    </message>
    <message>
        <source>&amp;Order Stationery</source>
        <translation>&amp;Briefpapier bestellen</translation>
    </message>
    <message>
        <source>&amp;More Clipart on the Web</source>
        <translation>&amp;Mehr Cliparts im Internet</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend</source>
        <translation>Einem &amp;Freund empfehlen</translation>
    </message>
    <message>
        <source>&amp;Join Newsletter</source>
        <translation>&amp;Unseren Rundbrief abonnieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tech Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>&amp;Suggestions / Comments</source>
        <translation>&amp;Vorschläge / Anmerkungen</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Fendry Newsletter and Invitation Creator</source>
        <translation>Ü&amp;ber Fendry Newsletter and Invitation Creator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Print Preview…</source>
        <translation>&amp;Druckvorschau …</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>The data folder %1 does not exist.

Start the program again: it makes the folder anew. If your tables were there, put back a copy of the folder.</source>
        <translation>Der Datenordner %1 existiert nicht.

Starten Sie das Programm erneut: Es legt den Ordner neu an. Wenn Ihre Tabellen dort waren, legen Sie eine Kopie des Ordners zurück.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made: the data folder %2 cannot be written (it may be full or read-only).

Free some space or ask for write permission, then try again.</source>
        <translation>Die Tabellendatei %1 kann nicht angelegt werden: Der Datenordner %2 ist nicht beschreibbar (er ist vielleicht voll oder schreibgeschützt).

Schaffen Sie Platz oder bitten Sie um Schreibrechte, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The table store cannot start: the SQLite driver for Qt is missing. Install the package libqt6sql6-sqlite.</source>
        <translation>Der Tabellenspeicher kann nicht starten: Der SQLite-Treiber für Qt fehlt. Installieren Sie das Paket libqt6sql6-sqlite.</translation>
    </message>
    <message>
        <source>The file %1 is a table file of another program, not the %2 table of this program.

Nothing was written to it. Move it to another folder (it may belong to another program) and start the program again: the table is then made anew. If you have a copy of your own %3, put it back in its place.</source>
        <translation>Die Datei %1 ist eine Tabellendatei eines anderen Programms, nicht die Tabelle %2 dieses Programms.

Es wurde nichts hineingeschrieben. Verschieben Sie sie in einen anderen Ordner (sie gehört vielleicht zu einem anderen Programm) und starten Sie das Programm erneut: Die Tabelle wird dann neu angelegt. Wenn Sie eine Kopie Ihrer eigenen %3 haben, legen Sie sie an ihren Platz zurück.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a table file of this program.

Nothing was written to it. Move the file to another folder (keep it as a copy) and start the program again: the table is then made anew.</source>
        <translation>Die Datei %1 ist beschädigt oder keine Tabellendatei dieses Programms.

Es wurde nichts hineingeschrieben. Verschieben Sie die Datei in einen anderen Ordner (behalten Sie sie als Kopie) und starten Sie das Programm erneut: Die Tabelle wird dann neu angelegt.</translation>
    </message>
    <message>
        <source>The table file %1 is damaged: part of it cannot be read.

Nothing was printed, sent or written from it. Close the program and put back a copy of the file if you have one, or let SQLite&apos;s recovery (sqlite3 %1 .recover) save what can be read into a new file and put that in its place.</source>
        <translation>Die Tabellendatei %1 ist beschädigt: Ein Teil davon kann nicht gelesen werden.

Daraus wurde nichts gedruckt, gesendet oder geschrieben. Schließen Sie das Programm und legen Sie eine Kopie der Datei zurück, falls Sie eine haben, oder lassen Sie die Wiederherstellung von SQLite (sqlite3 %1 .recover) das Lesbare in eine neue Datei retten und legen Sie diese an ihren Platz.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the file or its data folder is read-only.

Ask the owner of the folder for write permission, or give yourself write permission to the file, then try again.</source>
        <translation>Die Tabellendatei %1 kann nicht geschrieben werden: Die Datei oder ihr Datenordner ist schreibgeschützt.

Bitten Sie den Eigentümer des Ordners um Schreibrechte oder geben Sie sich selbst Schreibrechte für die Datei, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The table file %1 is in use by another copy of the program and stayed locked after %2 retries.

Wait a moment and try again.</source>
        <translation>Die Tabellendatei %1 wird von einer anderen Kopie des Programms verwendet und blieb nach %2 Versuchen gesperrt.

Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the disk holding the folder %2 is full.

Nothing was lost that was stored before. Free some space on that disk and try again.</source>
        <translation>Die Tabellendatei %1 kann nicht geschrieben werden: Der Datenträger mit dem Ordner %2 ist voll.

Was vorher gespeichert war, ging nicht verloren. Schaffen Sie Platz auf diesem Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be opened (%2).

Check that the data folder %3 exists and that you may read and write it, then try again.</source>
        <translation>Die Tabellendatei %1 kann nicht geöffnet werden (%2).

Prüfen Sie, ob der Datenordner %3 existiert und Sie ihn lesen und beschreiben dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The table file %1 could not be read or written (%2: %3).

Try again; if it keeps failing, make a copy of the data folder %4 before anything else.</source>
        <translation>Die Tabellendatei %1 konnte nicht gelesen oder geschrieben werden (%2: %3).

Versuchen Sie es erneut; wenn es weiter fehlschlägt, machen Sie vor allem anderen eine Kopie des Datenordners %4.</translation>
    </message>
    <message>
        <source>The program&apos;s installed table content is missing; reinstall the program.</source>
        <translation>Der installierte Tabelleninhalt des Programms fehlt; installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written (it is read-only or its disk is full).

The program keeps your newsletter and contacts there, so it cannot go on. Free some space on that disk, or ask the owner of the folder for write permission, or copy the folder to a place you can write to.</source>
        <translation>Der Datenordner %1 ist nicht beschreibbar (er ist schreibgeschützt oder sein Datenträger ist voll).

Das Programm bewahrt dort Ihren Rundbrief und Ihre Kontakte auf und kann daher nicht weitermachen. Schaffen Sie Platz auf diesem Datenträger, bitten Sie den Eigentümer des Ordners um Schreibrechte oder kopieren Sie den Ordner an einen Ort, an dem Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made in the data folder (it may be full or read-only).

Free some space or ask for write permission, then start the program again.</source>
        <translation>Die Tabellendatei %1 kann im Datenordner nicht angelegt werden (er ist vielleicht voll oder schreibgeschützt).

Schaffen Sie Platz oder bitten Sie um Schreibrechte, und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be created. Check that its parent folder exists and that you may write to it.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden. Prüfen Sie, ob sein übergeordneter Ordner existiert und Sie hineinschreiben dürfen.</translation>
    </message>
    <message>
        <source>The table file %1 was missing from the data folder, so it was made anew with the content the program is installed with.

If you have a copy of it, close the program and put the copy in its place.</source>
        <translation>Die Tabellendatei %1 fehlte im Datenordner und wurde daher mit dem Inhalt neu angelegt, mit dem das Programm installiert wird.

Wenn Sie eine Kopie davon haben, schließen Sie das Programm und legen Sie die Kopie an ihren Platz.</translation>
    </message>
    <message>
        <source>These table files were missing from the data folder, so they were made anew with the content the program is installed with:

%1

If you have a copy of them, close the program and put the copies in their place.</source>
        <translation>Diese Tabellendateien fehlten im Datenordner und wurden daher mit dem Inhalt neu angelegt, mit dem das Programm installiert wird:

%1

Wenn Sie Kopien davon haben, schließen Sie das Programm und legen Sie die Kopien an ihren Platz.</translation>
    </message>
    <message>
        <source>The table %1 is not open here.</source>
        <translation>Die Tabelle %1 ist hier nicht geöffnet.</translation>
    </message>
    <message>
        <source>The table file %1 is a link to another file, so the program does not use it: nothing was written to it or through it.

Close the program, put the file itself in its place (or remove the link to have it made anew), and start the program again.</source>
        <translation>Die Tabellendatei %1 ist eine Verknüpfung auf eine andere Datei, daher verwendet das Programm sie nicht: Es wurde nichts hinein- oder hindurchgeschrieben.

Schließen Sie das Programm, legen Sie die Datei selbst an ihren Platz (oder entfernen Sie die Verknüpfung, damit sie neu angelegt wird) und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>Die Tabelle %1 hat kein Feld %2.</translation>
    </message>
    <message>
        <source>The program has no table named %1.</source>
        <translation>Das Programm hat keine Tabelle namens %1.</translation>
    </message>
    <message>
        <source>The table %1 has no order named %2.</source>
        <translation>Die Tabelle %1 hat keine Sortierung namens %2.</translation>
    </message>
    <message>
        <source>The text for %1 is %2 characters long; a field of the table %3 holds at most %4 characters.

Nothing of it was stored. Shorten the text and try again.</source>
        <translation>Der Text für %1 ist %2 Zeichen lang; ein Feld der Tabelle %3 fasst höchstens %4 Zeichen.

Nichts davon wurde gespeichert. Kürzen Sie den Text und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>imagenotavailable.jpg</source>
        <comment>The file of the &quot;Image not available&quot; card in this language: imagenotavailable_de.jpg, ...</comment>
        <translation>imagenotavailable_de.jpg</translation>
    </message>
</context>
<context>
    <name>store::Scratch</name>
    <message>
        <source>The selection in %1 could not be numbered.</source>
        <translation>Die Auswahl in %1 konnte nicht nummeriert werden.</translation>
    </message>
</context>
</TS>
