<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>The table file %1 could not be written (%2).</source>
        <translation>Le fichier de table %1 n’a pas pu être écrit (%2).</translation>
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
        <translation>Des caractères de contrôle ou de sens d’écriture ont été retirés de %1</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address</source>
        <translation>« %1 » n’est pas une adresse e-mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation>Fax domicile</translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation>Fax travail</translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation>Autre fax</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Bipeur</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Anniversaire de mariage</translation>
    </message>
    <message>
        <source>Spouse</source>
        <translation>Conjoint</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Frère</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Sœur</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Ami(e)</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant(e)</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <translation>même e-mail</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>même nom</translation>
    </message>
    <message>
        <source>The contacts could not be written to %1: %2. Choose another folder or file name.</source>
        <translation>Les contacts n’ont pas pu être écrits dans %1 : %2. Choisissez un autre dossier ou un autre nom de fichier.</translation>
    </message>
    <message>
        <source>1 contact added</source>
        <translation>1 contact ajouté</translation>
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation>%1 contacts ajoutés</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 deleted, %4 kept as they were.</source>
        <translation>%1, %2 mis à jour, %3 supprimés, %4 laissés tels quels.</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 skipped.</source>
        <translation>%1, %2 mis à jour, %3 ignorés.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2. Nothing was imported.</source>
        <translation>Le fichier %1 n’a pas pu être ouvert : %2. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>It is neither a vCard file nor a CSV file with a header row.</source>
        <translation>Ce n’est ni un fichier vCard ni un fichier CSV avec une ligne d’en-tête.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2 Nothing was imported.</source>
        <translation>%1 ne peut pas être importé. %2 Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The same e-mail address as the contact on line %1 of the file</source>
        <translation>La même adresse e-mail que le contact de la ligne %1 du fichier</translation>
    </message>
    <message>
        <source>The same name as the contact on line %1 of the file</source>
        <translation>Le même nom que le contact de la ligne %1 du fichier</translation>
    </message>
    <message>
        <source>The contacts could not be stored: %1 Nothing was imported.</source>
        <translation>Les contacts n’ont pas pu être enregistrés : %1 Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The photo could not be read as a picture</source>
        <translation>La photo n’a pas pu être lue comme une image</translation>
    </message>
    <message>
        <source>The photo is too large to be shown (%1 × %2 pixels)</source>
        <translation>La photo est trop grande pour être affichée (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>The photo is cut short</source>
        <translation>La photo est incomplète</translation>
    </message>
    <message>
        <source>The photo file %1 was not found</source>
        <translation>Le fichier photo %1 est introuvable</translation>
    </message>
    <message>
        <source>The photo file %1 is not a picture that can be used</source>
        <translation>Le fichier photo %1 n’est pas une image utilisable</translation>
    </message>
    <message>
        <source>The photo file %1 could not be read</source>
        <translation>Le fichier photo %1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle name (added to the first name)</source>
        <translation>Deuxième prénom (ajouté au prénom)</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Whole name (split into first and last)</source>
        <translation>Nom complet (séparé en prénom et nom)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Téléphone travail</translation>
    </message>
    <message>
        <source>Cell phone</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address (all of it)</source>
        <translation>Adresse (complète)</translation>
    </message>
    <message>
        <source>Address: street</source>
        <translation>Adresse : rue</translation>
    </message>
    <message>
        <source>Address: town or city</source>
        <translation>Adresse : ville</translation>
    </message>
    <message>
        <source>Address: state or region</source>
        <translation>Adresse : département ou région</translation>
    </message>
    <message>
        <source>Address: postal code</source>
        <translation>Adresse : code postal</translation>
    </message>
    <message>
        <source>Address: country</source>
        <translation>Adresse : pays</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Into the notes, with the column&apos;s name</source>
        <translation>Dans les notes, avec le nom de la colonne</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Le fichier n’est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The file ends inside a quoted value that starts on line %1: it may have been cut short.</source>
        <translation>Le fichier se termine au milieu d’une valeur entre guillemets qui commence à la ligne %1 : il a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Middle name: %1</source>
        <translation>Deuxième prénom : %1</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>The picture %1 was not found</source>
        <translation>L’image %1 est introuvable</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 are imported, the other %3 are left out.</source>
        <translation>Le fichier a %1 colonnes : seules les %2 premières sont importées, les %3 autres sont ignorées.</translation>
    </message>
    <message>
        <source>The file holds no contacts.</source>
        <translation>Le fichier ne contient aucun contact.</translation>
    </message>
    <message>
        <source>The file holds no contacts under its header row.</source>
        <translation>Le fichier ne contient aucun contact sous sa ligne d’en-tête.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password. Check both; many providers want an app password for other programs, which you make in your account&apos;s security settings on their web site.</source>
        <translation>Le serveur %1 a refusé le nom d’utilisateur ou le mot de passe. Vérifiez les deux ; beaucoup de fournisseurs demandent un mot de passe d’application pour les autres programmes, à créer dans les réglages de sécurité de votre compte sur leur site.</translation>
    </message>
    <message>
        <source>No address book was found at %1. The server answers, but not as an online address book (CardDAV). Check the address: your provider may give a separate one for contacts.</source>
        <translation>Aucun carnet d’adresses n’a été trouvé à %1. Le serveur répond, mais pas comme un carnet d’adresses en ligne (CardDAV). Vérifiez l’adresse : votre fournisseur en donne peut-être une autre pour les contacts.</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the address and that this computer is online, then try again.</source>
        <translation>Le serveur %1 n’a pas pu être joint. Vérifiez l’adresse et que cet ordinateur est connecté, puis réessayez.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within 15 seconds. Check the address, or try again later.</source>
        <translation>Le serveur %1 n’a pas répondu dans les 15 secondes. Vérifiez l’adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server %1 stopped sending for 60 seconds, so the fetch was given up. Nothing was stored; try again later.</source>
        <translation>Le serveur %1 n’a rien envoyé pendant 60 secondes, la récupération a donc été abandonnée. Rien n’a été enregistré ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering in the middle of the fetch. Nothing was stored; try again later.</source>
        <translation>Le serveur %1 a cessé de répondre au milieu de la récupération. Rien n’a été enregistré ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified, so the connection is not known to be safe.</source>
        <translation>Le certificat de %1 n’a pas pu être vérifié : rien ne garantit que la connexion est sûre.</translation>
    </message>
    <message>
        <source>The server %1 sent a different certificate from the one you chose to trust, so nothing was fetched.</source>
        <translation>Le serveur %1 a envoyé un autre certificat que celui auquel vous avez choisi de faire confiance ; rien n’a donc été récupéré.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2.</source>
        <translation>Le serveur %1 vous renvoie vers %2.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was stored.</source>
        <translation>Annulé. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer the program cannot use (%2). Nothing was stored; try again later.</source>
        <translation>Le serveur %1 a donné une réponse que le programme ne peut pas utiliser (%2). Rien n’a été enregistré ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>“%1” is not the address of a server. Type its host name (such as dav.example.com) or its full https:// address.</source>
        <translation>« %1 » n’est pas l’adresse d’un serveur. Saisissez son nom d’hôte (par exemple dav.example.com) ou son adresse https:// complète.</translation>
    </message>
    <message>
        <source>Plain http:// addresses are not used: the password and your contacts would cross the network unprotected. Use the server&apos;s https:// address.</source>
        <translation>Les adresses http:// simples ne sont pas utilisées : le mot de passe et vos contacts traverseraient le réseau sans protection. Utilisez l’adresse https:// du serveur.</translation>
    </message>
    <message>
        <source>“%1” is not a web address (https://).</source>
        <translation>« %1 » n’est pas une adresse web (https://).</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2, which is not a protected (https://) address, so it was not followed.</source>
        <translation>Le serveur %1 vous renvoie vers %2, qui n’est pas une adresse protégée (https://) ; le renvoi n’a donc pas été suivi.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to an unprotected address (%2), so it was not followed.</source>
        <translation>Le serveur %1 vous renvoie vers une adresse non protégée (%2) ; le renvoi n’a donc pas été suivi.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos.</source>
        <translation>Le dossier %1 n’a pas pu être créé pour les photos des contacts.</translation>
    </message>
    <message>
        <source>The photo list %1 could not be written: %2.</source>
        <translation>La liste de photos %1 n’a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>No free name was found for a photo in %1.</source>
        <translation>Aucun nom libre n’a été trouvé pour une photo dans %1.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written: %2.</source>
        <translation>La photo %1 n’a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>A group of contacts on the server, not a person: left out.</source>
        <translation>Un groupe de contacts sur le serveur, pas une personne : ignoré.</translation>
    </message>
    <message>
        <source>This card could not be read and is left out: %1</source>
        <translation>Cette fiche n’a pas pu être lue et est ignorée : %1</translation>
    </message>
    <message>
        <source>it holds more than one contact.</source>
        <translation>elle contient plus d’un contact.</translation>
    </message>
    <message>
        <source>%1: here “%2”, on the server “%3”</source>
        <translation>%1 : ici « %2 », sur le serveur « %3 »</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out (%2)</source>
        <translation>La ligne %1 n’a pas pu être lue et a été ignorée (%2)</translation>
    </message>
    <message>
        <source>Shown as: %1</source>
        <translation>Affiché comme : %1</translation>
    </message>
    <message>
        <source>Name prefix: %1</source>
        <translation>Préfixe du nom : %1</translation>
    </message>
    <message>
        <source>Name suffix: %1</source>
        <translation>Suffixe du nom : %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>%1; the contact gets the placeholder picture</source>
        <translation>%1 ; le contact reçoit l’image de remplacement</translation>
    </message>
    <message>
        <source>The photo is on the internet and was not fetched</source>
        <translation>La photo est sur Internet et n’a pas été récupérée</translation>
    </message>
    <message>
        <source>Photo: %1</source>
        <translation>Photo : %1</translation>
    </message>
    <message>
        <source>%1: (not imported: a file inside the card)</source>
        <translation>%1 : (non importé : un fichier dans la fiche)</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Proches</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The file ends in the middle of a contact card (the card that starts on line %1): it may have been cut short. Export it again from the other program.</source>
        <translation>Le fichier se termine au milieu d’une fiche de contact (celle qui commence à la ligne %1) : il a peut-être été tronqué. Exportez-le à nouveau depuis l’autre programme.</translation>
    </message>
    <message>
        <source>The file holds no contact card.</source>
        <translation>Le fichier ne contient aucune fiche de contact.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Tél. domicile :</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Tél. travail :</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Portable :</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Centres d’intérêt :</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Anniversaire :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Picture placeholder</source>
        <translation>Image de remplacement</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Parcourir</translation>
    </message>
    <message>
        <source>Browse for %1 %2</source>
        <translation>Parcourir pour %1 %2</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Un serveur privé ou installé par vos soins peut quand même être utilisé si vous faites confiance à exactement ce certificat. Ne le faites que s’il s’agit de votre propre serveur ou si votre fournisseur confirme l’empreinte.

</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Serveur : %1
Délivré à : %2
Délivré par : %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Valable jusqu’au : %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>Empreinte SHA-256 :
%1

Faire confiance à ce certificat pour %2 ?</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Téléphone travail</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Also: %1 (%2)</source>
        <translation>Aussi : %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos. Choose another folder.</source>
        <translation>Le dossier %1 n’a pas pu être créé pour les photos des contacts. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written. Choose another folder.</source>
        <translation>La photo %1 n’a pas pu être écrite. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most an import reads. Nothing was imported. Export the contacts in smaller parts from the other program.</source>
        <translation>Le fichier %1 dépasse %2 Mo, le maximum qu’une importation lit. Rien n’a été importé. Exportez les contacts en plusieurs parties plus petites depuis l’autre programme.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2. Nothing was imported.</source>
        <translation>Le fichier %1 n’a pas pu être lu : %2. Rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
        <source>No web browser could be opened on this computer. The page&apos;s address is:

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
    <name>classlib</name>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>Changes abandoned</source>
        <translation>Modifications abandonnées</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>The changes could not be saved.
</source>
        <translation>Les modifications n’ont pas pu être enregistrées.
</translation>
    </message>
    <message>
        <source> has been changed by another user.
</source>
        <translation> a été modifié par un autre utilisateur.
</translation>
    </message>
    <message>
        <source>Original Value: </source>
        <translation>Valeur d’origine : </translation>
    </message>
    <message>
        <source>Your New Value: </source>
        <translation>Votre nouvelle valeur : </translation>
    </message>
    <message>
        <source>Other User&apos;s Value: </source>
        <translation>Valeur de l’autre utilisateur : </translation>
    </message>
    <message>
        <source>Do you want to overwrite the other user&apos;s changes with your changes?</source>
        <translation>Voulez-vous remplacer les modifications de l’autre utilisateur par les vôtres ?</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> in procedure %1</source>
        <translation> dans la procédure %1</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, ligne %1</translation>
    </message>
    <message>
        <source>Creating Key field for </source>
        <translation>Création du champ clé pour </translation>
    </message>
    <message>
        <source>Someone else has the Key table locked - try again</source>
        <translation>Quelqu’un d’autre a verrouillé la table des clés – réessayez</translation>
    </message>
    <message>
        <source>The last key value is not valid (</source>
        <translation>La dernière valeur de clé n’est pas valide (</translation>
    </message>
    <message>
        <source>Please call your developer with this message</source>
        <translation>Veuillez contacter votre développeur avec ce message</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>You have not saved changes. Save now?</source>
        <translation>Vous n’avez pas enregistré vos modifications. Enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>No form active!</source>
        <translation>Aucun formulaire actif !</translation>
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
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Annuler les changements</translation>
    </message>
</context>
<context>
    <name>classlib::thermom</name>
    <message>
        <source>Progress bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>contacts</name>
    <message>
        <source>Phone Book</source>
        <translation>Annuaire téléphonique</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Annuaire téléphonique avec images</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Répertoire d’adresses</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Répertoire d’adresses détaillé</translation>
    </message>
    <message>
        <source>Address Labels (1&quot;x 2 5/8&quot;)</source>
        <translation>Étiquettes d’adresse (1&quot; × 2 5/8&quot;)</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Enveloppes</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Liste des anniversaires</translation>
    </message>
</context>
<context>
    <name>contacts::ActionDelegate</name>
    <message>
        <source>Import as</source>
        <translation>Importer comme</translation>
    </message>
</context>
<context>
    <name>contacts::ColumnMappingForm</name>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Goes into</source>
        <translation>Va dans</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Premières lignes</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Field for the column %1</source>
        <translation>Champ pour la colonne %1</translation>
    </message>
    <message>
        <source>The first rows hold: %1</source>
        <translation>Les premières lignes contiennent : %1</translation>
    </message>
</context>
<context>
    <name>contacts::ContactChoiceModel</name>
    <message>
        <source>Chosen</source>
        <translation>Choisi</translation>
    </message>
</context>
<context>
    <name>contacts::ContactPicture</name>
    <message>
        <source>Contact picture</source>
        <translation>Photo du contact</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d’image</translation>
    </message>
</context>
<context>
    <name>contacts::ImportPreviewModel</name>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Update the existing contact</source>
        <translation>Mettre à jour le contact existant</translation>
    </message>
    <message>
        <source>Add anyway</source>
        <translation>Ajouter quand même</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Into the notes: %1</source>
        <translation>Dans les notes : %1</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Téléphone travail</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Portable</translation>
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
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>the photo in the card</source>
        <translation>la photo de la fiche</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> Import as</source>
        <translation> Importer comme</translation>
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
        <translation> Doublon possible de</translation>
    </message>
    <message>
        <source> Not mapped / looks wrong</source>
        <translation> Non attribué / semble erroné</translation>
    </message>
</context>
<context>
    <name>contacts::ImportReadTask</name>
    <message>
        <source>The file could not be read: %1 Nothing was imported.</source>
        <translation>Le fichier n’a pas pu être lu : %1 Rien n’a été importé.</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBook</name>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Téléphone travail</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Portable</translation>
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
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBookWindow</name>
    <message>
        <source>From an Online Address Book</source>
        <translation>Depuis un carnet d’adresses en ligne</translation>
    </message>
    <message>
        <source>From an online address book</source>
        <translation>Depuis un carnet d’adresses en ligne</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Les modifications faites ici restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>dav.example.com or https://dav.example.com/contacts/</source>
        <translation>dav.example.com ou https://dav.example.com/contacts/</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d’utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Chercher les carnets d’adresses</translation>
    </message>
    <message>
        <source>Address books:</source>
        <translation>Carnets d’adresses :</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Carnets d’adresses</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Fiches récupérées</translation>
    </message>
    <message>
        <source>Fetch Cards</source>
        <translation>Récupérer les fiches</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Type the address of your online address book (CardDAV), your user name and your password. Many providers want an app password for other programs: make one in your account&apos;s security settings on their web site. Providers that allow signing in only through their own web page (OAuth2) are not supported yet: export the contacts from your phone as a vCard file and use Import… with that file instead.</source>
        <translation>Saisissez l’adresse de votre carnet d’adresses en ligne (CardDAV), votre nom d’utilisateur et votre mot de passe. Beaucoup de fournisseurs demandent un mot de passe d’application pour les autres programmes : créez-en un dans les réglages de sécurité de votre compte sur leur site. Les fournisseurs qui ne permettent de se connecter que par leur propre page web (OAuth2) ne sont pas encore pris en charge : exportez les contacts de votre téléphone dans un fichier vCard et utilisez plutôt « Importer… » avec ce fichier.</translation>
    </message>
    <message>
        <source>Looking for address books…</source>
        <translation>Recherche des carnets d’adresses…</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <source>%1 (1 card)</source>
        <translation>%1 (1 fiche)</translation>
    </message>
    <message>
        <source>%1 (%2 cards)</source>
        <translation>%1 (%2 fiches)</translation>
    </message>
    <message>
        <source>One address book found.</source>
        <translation>Un carnet d’adresses trouvé.</translation>
    </message>
    <message>
        <source>%1 address books found: choose one.</source>
        <translation>%1 carnets d’adresses trouvés : choisissez-en un.</translation>
    </message>
    <message>
        <source>Fetching the cards…</source>
        <translation>Récupération des fiches…</translation>
    </message>
    <message>
        <source>Your user name and password would be sent there too. Go on there?</source>
        <translation>Votre nom d’utilisateur et votre mot de passe y seraient envoyés aussi. Continuer là-bas ?</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineFetchTask</name>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 fiches sur %2</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineUpdateWindow</name>
    <message>
        <source>Update from Online Address Book</source>
        <translation>Mettre à jour depuis le carnet d’adresses en ligne</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Mettre à jour depuis %1</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Les modifications faites ici restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Fiches récupérées</translation>
    </message>
    <message>
        <source>Changes on the server</source>
        <translation>Modifications sur le serveur</translation>
    </message>
    <message>
        <source> What happened</source>
        <translation> Ce qui a changé</translation>
    </message>
    <message>
        <source> Contact</source>
        <translation> Contact</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Action</translation>
    </message>
    <message>
        <source> Details</source>
        <translation> Détails</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Asking the server what changed…</source>
        <translation>Interrogation du serveur sur les changements…</translation>
    </message>
    <message>
        <source>Nothing has changed on the server since the last update.</source>
        <translation>Rien n’a changé sur le serveur depuis la dernière mise à jour.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 changes on the server. Choose what to do with each; nothing is stored until you press Update.</source>
        <translation>%1 modifications sur le serveur. Choisissez quoi faire de chacune ; rien n’est enregistré avant que vous appuyiez sur « Mettre à jour ».</translation>
    </message>
    <message>
        <source>New on the server</source>
        <translation>Nouveau sur le serveur</translation>
    </message>
    <message>
        <source>Changed on the server</source>
        <translation>Modifié sur le serveur</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <translation>Modifié ici et sur le serveur</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Supprimé sur le serveur</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>Le laisser tel quel</translation>
    </message>
    <message>
        <source>Update it</source>
        <translation>Le mettre à jour</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version</source>
        <translation>Garder la version de cet ordinateur</translation>
    </message>
    <message>
        <source>Take the server&apos;s version</source>
        <translation>Prendre la version du serveur</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Le garder</translation>
    </message>
    <message>
        <source>Delete it</source>
        <translation>Le supprimer</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <translation>Que faire de %1</translation>
    </message>
    <message>
        <source>No online address book has been brought in yet. Use “From an online address book…” first.</source>
        <translation>Aucun carnet d’adresses en ligne n’a encore été importé. Utilisez d’abord « Depuis un carnet d’adresses en ligne… ».</translation>
    </message>
    <message>
        <source>Nothing was fetched. To use that server, choose your address book again with “From an online address book…”.</source>
        <translation>Rien n’a été récupéré. Pour utiliser ce serveur, choisissez à nouveau votre carnet d’adresses avec « Depuis un carnet d’adresses en ligne… ».</translation>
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
    <message>
        <source>From an online address book…</source>
        <translation>Depuis un carnet d’adresses en ligne…</translation>
    </message>
    <message>
        <source>Update from online address book</source>
        <translation>Mettre à jour depuis le carnet d’adresses en ligne</translation>
    </message>
</context>
<context>
    <name>contacts::editcontact</name>
    <message>
        <source>Edit Contact</source>
        <translation>Modifier le contact</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>Ce contact n’existe plus.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Tél. domicile :</translation>
    </message>
    <message>
        <source> Work Phone:</source>
        <translation> Tél. travail :</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Portable :</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Parcourir</translation>
    </message>
    <message>
        <source> Enlarge</source>
        <translation> Agrandir</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Birthday / Interest</source>
        <translation>Anniversaire / Centres d’intérêt</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Anniversaire :</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Centres d’intérêt :</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contact précédent</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contact suivant</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Annuler</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile.</source>
        <translation>Ce contact a été supprimé entre-temps.</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile, in the contact book or by another copy of the program.
Keep what you typed as a new contact?</source>
        <translation>Ce contact a été supprimé entre-temps, dans le carnet d’adresses ou par une autre copie du programme.
Garder ce que vous avez saisi comme nouveau contact ?</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1</source>
        <translation>Le contact n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1
Your changes are kept.</source>
        <translation>Le contact n’a pas pu être enregistré : %1
Vos modifications sont conservées.</translation>
    </message>
    <message>
        <source>Someone else changed this contact while you were editing it (%1).
Your changes are kept: press OK to store them over the other changes, or Cancel to drop them.</source>
        <translation>Quelqu’un d’autre a modifié ce contact pendant que vous le modifiiez (%1).
Vos modifications sont conservées : OK les enregistre par-dessus les autres, Annuler les abandonne.</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Calendrier…</translation>
    </message>
    <message>
        <source>Choose the birthday from a calendar</source>
        <translation>Choisir l’anniversaire dans un calendrier</translation>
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
        <translation>Doublons probables</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>Aucun doublon probable n’a été trouvé.</translation>
    </message>
    <message>
        <source>All of them, one below the other</source>
        <translation>Tous, l’un sous l’autre</translation>
    </message>
    <message>
        <source>These contacts agree in every field they fill in.</source>
        <translation>Ces contacts concordent dans chaque champ rempli.</translation>
    </message>
    <message>
        <source>Where the contacts differ, choose what to keep:</source>
        <translation>Là où les contacts diffèrent, choisissez ce qu’il faut garder :</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1
Nothing was changed.</source>
        <translation>Les contacts n’ont pas pu être fusionnés : %1
Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Merged into one contact</source>
        <translation>Fusionnés en un seul contact</translation>
    </message>
    <message>
        <source>The contact after the merge</source>
        <translation>Le contact après la fusion</translation>
    </message>
    <message>
        <source>After the merge:
%1</source>
        <translation>Après la fusion :
%1</translation>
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
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose for each column the field it goes into; the first rows show what it holds.</source>
        <translation>Les colonnes de ce fichier n’ont pas été reconnues. Choisissez pour chaque colonne le champ où elle va ; les premières lignes montrent ce qu’elle contient.</translation>
    </message>
    <message>
        <source>The first line is a contact (the file has no column names)</source>
        <translation>La première ligne est un contact (le fichier n’a pas de noms de colonnes)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Annuler</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 can be imported, the other %3 are left out.</source>
        <translation>Le fichier a %1 colonnes : seules les %2 premières peuvent être importées, les %3 autres sont ignorées.</translation>
    </message>
    <message>
        <source>Skip All Duplicates</source>
        <translation>Ignorer tous les doublons</translation>
    </message>
    <message>
        <source>Update All Duplicates</source>
        <translation>Mettre à jour tous les doublons</translation>
    </message>
    <message>
        <source>Add All Duplicates</source>
        <translation>Ajouter tous les doublons</translation>
    </message>
    <message>
        <source>Change Columns…</source>
        <translation>Changer les colonnes…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>1 contact read.</source>
        <translation>1 contact lu.</translation>
    </message>
    <message>
        <source>%1 contacts read.</source>
        <translation>%1 contacts lus.</translation>
    </message>
    <message>
        <source>%1 may already be in the contact book: choose for each whether to skip it, update the existing contact or add it anyway.</source>
        <translation>%1 sont peut-être déjà dans le carnet d’adresses : choisissez pour chacun de l’ignorer, de mettre à jour le contact existant ou de l’ajouter quand même.</translation>
    </message>
    <message>
        <source>1 has something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>1 contient quelque chose qui n’a pas pu être attribué (cela va dans les notes) ou qui semble erroné.</translation>
    </message>
    <message>
        <source>%1 have something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>%1 contiennent quelque chose qui n’a pas pu être attribué (cela va dans les notes) ou qui semble erroné.</translation>
    </message>
    <message>
        <source>Nothing is stored until you press Import.</source>
        <translation>Rien n’est enregistré avant que vous appuyiez sur « Importer ».</translation>
    </message>
    <message>
        <source>How much of the file is read</source>
        <translation>Part du fichier déjà lue</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Making the contacts of %1…</source>
        <translation>Création des contacts de %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
</context>
<context>
    <name>contacts::oneimage</name>
    <message>
        <source>Enlarged Image</source>
        <translation>Image agrandie</translation>
    </message>
</context>
<context>
    <name>contacts::printcontactbook</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
        <translation>Choisir les contacts</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Adresse de l’expéditeur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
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
        <translation>Étiquettes et enveloppes</translation>
    </message>
    <message>
        <source>Start at label</source>
        <translation>Commencer à l’étiquette</translation>
    </message>
    <message>
        <source>Printer offset right</source>
        <translation>Décalage de l’imprimante vers la droite</translation>
    </message>
    <message>
        <source>Printer offset down</source>
        <translation>Décalage de l’imprimante vers le bas</translation>
    </message>
    <message>
        <source>Print Alignment Test</source>
        <translation>Imprimer un test d’alignement</translation>
    </message>
</context>
<context>
    <name>contacts::returnaddress</name>
    <message>
        <source>Return Address</source>
        <translation>Adresse de l’expéditeur</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Adresse de l’expéditeur :</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Side Column One</source>
        <translation>Colonne latérale 1</translation>
    </message>
    <message>
        <source>Side Column Two</source>
        <translation>Colonne latérale 2</translation>
    </message>
    <message>
        <source>Side Column Three</source>
        <translation>Colonne latérale 3</translation>
    </message>
    <message>
        <source>   Preview / Print</source>
        <translation>   Aperçu / Imprimer</translation>
    </message>
    <message>
        <source> Preview / Print to Contacts</source>
        <translation> Aperçu / Imprimer pour les contacts</translation>
    </message>
    <message>
        <source>Side column one title</source>
        <translation>Titre de la colonne latérale 1</translation>
    </message>
    <message>
        <source>Side column two title</source>
        <translation>Titre de la colonne latérale 2</translation>
    </message>
    <message>
        <source>Side column three title</source>
        <translation>Titre de la colonne latérale 3</translation>
    </message>
    <message>
        <source>  Newsletter  </source>
        <translation>  Bulletin  </translation>
    </message>
    <message>
        <source>Create Newsletter</source>
        <translation>Créer le bulletin</translation>
    </message>
    <message>
        <source>  Contact Book</source>
        <translation>  Carnet d’adresses</translation>
    </message>
    <message>
        <source>  Ideas</source>
        <translation>  Idées</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> E-mail</translation>
    </message>
    <message>
        <source> Select Template</source>
        <translation> Choisir un modèle</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Aide</translation>
    </message>
    <message>
        <source>Side Column</source>
        <translation>Colonne latérale</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Two side columns, the text and four pictures</source>
        <translation>Deux colonnes latérales, le texte et quatre images</translation>
    </message>
    <message>
        <source>A side column beside the text, four pictures below</source>
        <translation>Une colonne latérale à côté du texte, quatre images en dessous</translation>
    </message>
    <message>
        <source>The text over six pictures</source>
        <translation>Le texte au-dessus de six images</translation>
    </message>
    <message>
        <source>Three side columns and four pictures</source>
        <translation>Trois colonnes latérales et quatre images</translation>
    </message>
    <message>
        <source>The text over three side columns</source>
        <translation>Le texte au-dessus de trois colonnes latérales</translation>
    </message>
    <message>
        <source>The text alone</source>
        <translation>Le texte seul</translation>
    </message>
    <message>
        <source>A large picture over the text</source>
        <translation>Une grande image au-dessus du texte</translation>
    </message>
    <message>
        <source>The text over a large picture</source>
        <translation>Le texte au-dessus d’une grande image</translation>
    </message>
    <message>
        <source>The text beside two pictures</source>
        <translation>Le texte à côté de deux images</translation>
    </message>
    <message>
        <source>The text over two pictures</source>
        <translation>Le texte au-dessus de deux images</translation>
    </message>
    <message>
        <source>A picture over the text, a side column beside</source>
        <translation>Une image au-dessus du texte, une colonne latérale à côté</translation>
    </message>
    <message>
        <source>A side column, the text and four pictures</source>
        <translation>Une colonne latérale, le texte et quatre images</translation>
    </message>
    <message>
        <source>Side Column One Title</source>
        <translation>Titre de la colonne latérale 1</translation>
    </message>
    <message>
        <source>Side Column Two Title</source>
        <translation>Titre de la colonne latérale 2</translation>
    </message>
    <message>
        <source>Side Column Three Title</source>
        <translation>Titre de la colonne latérale 3</translation>
    </message>
    <message>
        <source>Another user changed a title while you were working on it.
Store your version of it?</source>
        <translation>Un autre utilisateur a modifié un titre pendant que vous y travailliez.
Enregistrer votre version ?</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>editor::BorderThemeArea</name>
    <message>
        <source>  Border Theme  </source>
        <translation>  Bordure  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source> Select Images</source>
        <translation> Choisir les images</translation>
    </message>
    <message>
        <source>Border theme sample %1</source>
        <translation>Exemple de bordure %1</translation>
    </message>
</context>
<context>
    <name>editor::BoundLineEdit</name>
    <message>
        <source>This box</source>
        <translation>Cette zone</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>La zone « %1 »</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters.</source>
        <translation>%1 accepte au plus %2 caractères.</translation>
    </message>
</context>
<context>
    <name>editor::BoundTextEdit</name>
    <message>
        <source>This text is longer than the %1 characters the box takes. It is shown cut and kept as stored; it cannot be changed here.</source>
        <translation>Ce texte dépasse les %1 caractères que la zone accepte. Il est affiché coupé et conservé tel quel ; il ne peut pas être modifié ici.</translation>
    </message>
    <message>
        <source>This box</source>
        <translation>Cette zone</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>La zone « %1 »</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters; the rest was left out.</source>
        <translation>%1 accepte au plus %2 caractères ; le reste a été laissé de côté.</translation>
    </message>
</context>
<context>
    <name>editor::ColorThemeArea</name>
    <message>
        <source>  Color Theme  </source>
        <translation>  Couleurs  </translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sans couleur</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>Nuancier %1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>editor::LayoutPage</name>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Main text</source>
        <translation>Texte principal</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Main text:</source>
        <translation>Texte principal :</translation>
    </message>
    <message>
        <source>How much of the main text prints</source>
        <translation>Part du texte principal imprimée</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>Texte de « %1 »</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Shorten the text, or choose a layout with more room for it.</source>
        <translation>Raccourcissez le texte ou choisissez une mise en page qui lui laisse plus de place.</translation>
    </message>
</context>
<context>
    <name>editor::LayoutSketch</name>
    <message>
        <source>Sketch of layout %1</source>
        <translation>Croquis de la mise en page %1</translation>
    </message>
</context>
<context>
    <name>editor::PictureFrame</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>editor::PictureSlot</name>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Browse for picture %1</source>
        <translation>Chercher l’image %1</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Parcourir</translation>
    </message>
</context>
<context>
    <name>editor::PrintPanel</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview and print the newsletter</source>
        <translation>Voir et imprimer le bulletin</translation>
    </message>
    <message>
        <source>Preview and print the newsletter for contacts</source>
        <translation>Voir et imprimer le bulletin pour des contacts</translation>
    </message>
    <message>
        <source>Name on copies without a contact</source>
        <translation>Nom sur les exemplaires sans contact</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>amis</translation>
    </message>
    <message>
        <source>Name on copies without a contact:</source>
        <translation>Nom sur les exemplaires sans contact :</translation>
    </message>
</context>
<context>
    <name>editor::TitleBox</name>
    <message>
        <source>Edit the list of %1s</source>
        <translation>Modifier la liste : %1</translation>
    </message>
    <message>
        <source>Edit the list of titles</source>
        <translation>Modifier la liste des titres</translation>
    </message>
</context>
<context>
    <name>editor::additionalimages</name>
    <message>
        <source>Additional Images</source>
        <translation>Images supplémentaires</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Additional picture</source>
        <translation>Image supplémentaire</translation>
    </message>
    <message>
        <source>Caption of additional picture %1</source>
        <translation>Légende de l’image supplémentaire %1</translation>
    </message>
</context>
<context>
    <name>editor::borderimages</name>
    <message>
        <source>Border Clipart</source>
        <translation>Cliparts de bordure</translation>
    </message>
    <message>
        <source>Royalty Free Clipart available in the clipart folder</source>
        <translation>Cliparts libres de droits dans le dossier « clipart »</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Image de bordure</translation>
    </message>
    <message>
        <source>More Clipart on the web</source>
        <translation>Plus de cliparts sur Internet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <source>Use This Set</source>
        <translation>Utiliser cet ensemble</translation>
    </message>
</context>
<context>
    <name>editor::contactdetails</name>
    <message>
        <source>Newsletter editor</source>
        <translation>Éditeur de bulletin</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>The layout of the newsletter. Click to choose another.</source>
        <translation>La mise en page du bulletin. Cliquez pour en choisir une autre.</translation>
    </message>
    <message>
        <source>Layout %1: %2</source>
        <translation>Mise en page %1 : %2</translation>
    </message>
</context>
<context>
    <name>editor::ideas</name>
    <message>
        <source>Newsletter Ideas and Tips</source>
        <translation>Idées et conseils pour votre bulletin</translation>
    </message>
    <message>
        <source>A sample newsletter</source>
        <translation>Un exemple de bulletin</translation>
    </message>
    <message>
        <source>Holiday Newsletters</source>
        <translation>Bulletins des fêtes</translation>
    </message>
    <message>
        <source>Periodic Newsletters</source>
        <translation>Bulletins réguliers</translation>
    </message>
    <message>
        <source>Event Newsletters</source>
        <translation>Bulletins d’événements</translation>
    </message>
    <message>
        <source>Invitation Ideas</source>
        <translation>Idées d’invitations</translation>
    </message>
    <message>
        <source>A light bulb</source>
        <translation>Une ampoule</translation>
    </message>
    <message>
        <source>Ideas and Tips</source>
        <translation>Idées et conseils</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>A blue payment card</source>
        <translation>Une carte de paiement bleue</translation>
    </message>
    <message>
        <source>A red payment card</source>
        <translation>Une carte de paiement rouge</translation>
    </message>
    <message>
        <source>A teal card for paying online</source>
        <translation>Une carte bleu canard pour payer en ligne</translation>
    </message>
    <message>
        <source>Order Stationery Online</source>
        <translation>Commander du papier à lettres en ligne</translation>
    </message>
    <message>
        <source>New Years</source>
        <translation>Nouvel An</translation>
    </message>
    <message>
        <source>Valentine&apos;s Day</source>
        <translation>Saint-Valentin</translation>
    </message>
    <message>
        <source>St. Patrick&apos;s Day</source>
        <translation>Saint-Patrick</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Pâques</translation>
    </message>
    <message>
        <source>Passover</source>
        <translation>Pâque juive</translation>
    </message>
    <message>
        <source>Mother&apos;s Day</source>
        <translation>Fête des mères</translation>
    </message>
    <message>
        <source>Father&apos;s Day</source>
        <translation>Fête des pères</translation>
    </message>
    <message>
        <source>Memorial Day</source>
        <translation>Memorial Day</translation>
    </message>
    <message>
        <source>Fourth of July</source>
        <translation>4 Juillet</translation>
    </message>
    <message>
        <source>Labor Day</source>
        <translation>Fête du Travail</translation>
    </message>
    <message>
        <source>Grandparent&apos;s Day</source>
        <translation>Fête des grands-parents</translation>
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
        <translation>Noël</translation>
    </message>
    <message>
        <source>New Baby</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Fiançailles</translation>
    </message>
    <message>
        <source>Wedding</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Remise de diplôme</translation>
    </message>
    <message>
        <source>Sporting Events</source>
        <translation>Événements sportifs</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Anniversaire de mariage</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>Fêtes religieuses</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Seasonal</source>
        <translation>Saisonnier</translation>
    </message>
    <message>
        <source>Birthday Party</source>
        <translation>Fête d’anniversaire</translation>
    </message>
    <message>
        <source>Baby Shower</source>
        <translation>Baby shower</translation>
    </message>
    <message>
        <source>Bachelorette Party</source>
        <translation>Enterrement de vie de jeune fille</translation>
    </message>
    <message>
        <source>Baptism/Christening</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>Bridal Shower</source>
        <translation>Fête prénuptiale</translation>
    </message>
    <message>
        <source>Brunch/Luncheon</source>
        <translation>Brunch/Déjeuner</translation>
    </message>
    <message>
        <source>Cocktails/Dinner</source>
        <translation>Cocktail/Dîner</translation>
    </message>
    <message>
        <source>Engagement Party</source>
        <translation>Fête de fiançailles</translation>
    </message>
    <message>
        <source>Family Reunion</source>
        <translation>Réunion de famille</translation>
    </message>
    <message>
        <source>Picnic/Outdoor</source>
        <translation>Pique-nique/Plein air</translation>
    </message>
    <message>
        <source>Bachelor Party</source>
        <translation>Enterrement de vie de garçon</translation>
    </message>
    <message>
        <source>House Warming</source>
        <translation>Pendaison de crémaillère</translation>
    </message>
    <message>
        <source>Holiday Party</source>
        <translation>Fête de fin d’année</translation>
    </message>
    <message>
        <source>New Years Party</source>
        <translation>Fête du Nouvel An</translation>
    </message>
</context>
<context>
    <name>editor::sidetitlewindow</name>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Type part of a title</source>
        <translation>Tapez une partie d’un titre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Type the title, then move on or close the window to keep it.</source>
        <translation>Tapez le titre, puis passez à la suite ou fermez la fenêtre pour le garder.</translation>
    </message>
    <message>
        <source>To change the titles, choose &quot;Add&quot; or &quot;Edit&quot;.</source>
        <translation>Pour changer les titres, choisissez « Ajouter » ou « Modifier ».</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Titre %1 sur %2</translation>
    </message>
    <message>
        <source>No titles</source>
        <translation>Aucun titre</translation>
    </message>
    <message>
        <source>No title contains &quot;%1&quot;</source>
        <translation>Aucun titre ne contient « %1 »</translation>
    </message>
    <message>
        <source>Delete the title &quot;%1&quot;?</source>
        <translation>Supprimer le titre « %1 » ?</translation>
    </message>
</context>
<context>
    <name>editor::templates</name>
    <message>
        <source>Newsletter Templates</source>
        <translation>Modèles de bulletin</translation>
    </message>
    <message>
        <source>Templates Page 1</source>
        <translation>Modèles, page 1</translation>
    </message>
    <message>
        <source>Templates Page 2</source>
        <translation>Modèles, page 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>Mise en page %1</translation>
    </message>
    <message>
        <source>  Attach an Additional Page of Images  </source>
        <translation>  Joindre une page supplémentaire d’images  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source> Select Pictures</source>
        <translation> Choisir les images</translation>
    </message>
    <message>
        <source>The additional pictures could not be stored.
%1</source>
        <translation>Les images supplémentaires n’ont pas pu être enregistrées.
%1</translation>
    </message>
</context>
<context>
    <name>images</name>
    <message>
        <source>Image not available</source>
        <translation>Image non disponible</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>Cannot make the folder %1 private: %2</source>
        <translation>Impossible de rendre le dossier %1 privé : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Without a desktop keyring the password is kept encrypted in your own settings folder. That protects it from someone who copies the newsletter&apos;s data folder, but not from someone who can read your own files on this computer.</source>
        <translation>Sans trousseau de clés du bureau, le mot de passe est conservé chiffré dans votre propre dossier de réglages. Cela le protège de quelqu’un qui copie le dossier de données du bulletin, mais pas de quelqu’un qui peut lire vos propres fichiers sur cet ordinateur.</translation>
    </message>
    <message>
        <source>the key file %1 is missing</source>
        <translation>le fichier de clé %1 est absent</translation>
    </message>
    <message>
        <source>the key file %1 cannot be opened: %2</source>
        <translation>le fichier de clé %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>the key file %1 is damaged</source>
        <translation>le fichier de clé %1 est endommagé</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>La bibliothèque de chiffrement n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>the encryption library could not be started</source>
        <translation>la bibliothèque de chiffrement n’a pas pu être démarrée</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is damaged, or was sealed for other mail settings or with another key</source>
        <translation>%1 est endommagé, ou a été scellé pour d’autres réglages de messagerie ou avec une autre clé</translation>
    </message>
    <message>
        <source> The password kept in your own encrypted settings file was used.</source>
        <translation> Le mot de passe conservé dans votre propre fichier de réglages chiffré a été utilisé.</translation>
    </message>
    <message>
        <source> Your own encrypted settings file holds no password for these settings, so none was used.</source>
        <translation> Votre propre fichier de réglages chiffré ne contient pas de mot de passe pour ces réglages ; aucun n’a donc été utilisé.</translation>
    </message>
    <message>
        <source> The password kept in the older settings record was used.</source>
        <translation> Le mot de passe conservé dans l’ancien enregistrement de réglages a été utilisé.</translation>
    </message>
    <message>
        <source>The page was not made.</source>
        <translation>La page n’a pas été créée.</translation>
    </message>
    <message>
        <source>The stored password could not be read (%1). Type it again in Email Settings.</source>
        <translation>Le mot de passe enregistré n’a pas pu être lu (%1). Saisissez-le à nouveau dans les réglages de la messagerie.</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau de clés de votre bureau.</translation>
    </message>
    <message>
        <source>The password is kept encrypted in your own settings folder (%1).</source>
        <translation>Le mot de passe est conservé chiffré dans votre propre dossier de réglages (%1).</translation>
    </message>
    <message>
        <source>The password could not be stored anywhere.</source>
        <translation>Le mot de passe n’a pu être enregistré nulle part.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer in time.</source>
        <translation>Le trousseau de clés du bureau n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>You stopped waiting for the desktop&apos;s keyring.</source>
        <translation>Vous avez cessé d’attendre le trousseau de clés du bureau.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s keyring could not be used: it is not set up or not running.</source>
        <translation>Le trousseau de clés de votre bureau n’a pas pu être utilisé : il n’est pas configuré ou ne fonctionne pas.</translation>
    </message>
    <message>
        <source>A contact without a name</source>
        <translation>Un contact sans nom</translation>
    </message>
    <message>
        <source>%1 has no e-mail address.</source>
        <translation>%1 n’a pas d’adresse e-mail.</translation>
    </message>
    <message>
        <source>%1 has the e-mail address &quot;%2&quot;, which cannot be used.</source>
        <translation>%1 a l’adresse e-mail « %2 », qui ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1 is ticked %2 times (%3) and would get the newsletter %2 times.</source>
        <translation>%1 est coché %2 fois (%3) et recevrait le bulletin %2 fois.</translation>
    </message>
    <message>
        <source>The main text has &quot;%1&quot;, which is not replaced by the first name. Write it as &lt;CONTACTNAME&gt;.</source>
        <translation>Le texte principal contient « %1 », qui n’est pas remplacé par le prénom. Écrivez-le &lt;CONTACTNAME&gt;.</translation>
    </message>
    <message>
        <source>The main text has no &lt;CONTACTNAME&gt;, so every contact gets the same page without their name.</source>
        <translation>Le texte principal ne contient pas &lt;CONTACTNAME&gt; : chaque contact reçoit donc la même page sans son nom.</translation>
    </message>
    <message>
        <source>The main text has &lt;CONTACTNAME&gt; %1 times; only the first is replaced by the first name, the others print as typed.</source>
        <translation>Le texte principal contient %1 fois &lt;CONTACTNAME&gt; ; seul le premier est remplacé par le prénom, les autres s’impriment tels quels.</translation>
    </message>
    <message>
        <source>Before the newsletter goes out, please look at this:
</source>
        <translation>Avant l’envoi du bulletin, veuillez regarder ceci :
</translation>
    </message>
    <message>
        <source>

Send it anyway, or cancel and put it right first?</source>
        <translation>

L’envoyer quand même, ou annuler et corriger d’abord ?</translation>
    </message>
    <message>
        <source>Check Before Sending</source>
        <translation>Vérification avant l’envoi</translation>
    </message>
    <message>
        <source>Send Anyway</source>
        <translation>Envoyer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No mail server is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>Aucun serveur de messagerie n’est indiqué. Renseignez-le dans « Réglages de la messagerie ».</translation>
    </message>
    <message>
        <source>No sender address is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>Aucune adresse d’expéditeur n’est indiquée. Renseignez-la dans « Réglages de la messagerie ».</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it under &quot;Configure Email Settings&quot;.</source>
        <translation>L’adresse d’expéditeur « %1 » n’est pas une adresse e-mail utilisable. Vérifiez-la dans « Réglages de la messagerie ».</translation>
    </message>
    <message>
        <source>1 word may be misspelt in the main text.</source>
        <translation>1 mot du texte principal est peut-être mal orthographié.</translation>
    </message>
    <message>
        <source>%1 words may be misspelt in the main text.</source>
        <translation>%1 mots du texte principal sont peut-être mal orthographiés.</translation>
    </message>
    <message>
        <source>A picture of the newsletter cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>Une image du bulletin ne peut pas être lue ; elle s’imprimerait comme « Image non disponible ».</translation>
    </message>
    <message>
        <source>The picture %1 is missing or cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>L’image %1 est absente ou illisible ; elle s’imprimerait comme « Image non disponible ».</translation>
    </message>
    <message>
        <source>The subject is empty.</source>
        <translation>L’objet est vide.</translation>
    </message>
    <message>
        <source>Each message would be about %1 with its pictures; many mail servers refuse messages over 10 MB.</source>
        <translation>Chaque message ferait environ %1 avec ses images ; beaucoup de serveurs refusent les messages de plus de 10 Mo.</translation>
    </message>
    <message>
        <source>The server refused the user name or password. If your provider uses two-step sign-in, create an app password for this program.</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe. Si votre fournisseur utilise la connexion en deux étapes, créez un mot de passe d’application pour ce programme.</translation>
    </message>
    <message>
        <source>The server wants a user name and password before it sends. Fill them in under &quot;Configure Email Settings&quot;.</source>
        <translation>Le serveur demande un nom d’utilisateur et un mot de passe avant d’envoyer. Renseignez-les dans « Réglages de la messagerie ».</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so nothing was sent. Check the server name in Email Settings; it must be the name your provider gives.</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié ; rien n’a donc été envoyé. Vérifiez le nom du serveur dans les réglages de la messagerie : ce doit être celui que donne votre fournisseur.</translation>
    </message>
    <message>
        <source>The server does not offer an encrypted connection (STARTTLS), so the password was not sent. Ask your provider for the server and port for encrypted sending.</source>
        <translation>Le serveur ne propose pas de connexion chiffrée (STARTTLS) ; le mot de passe n’a donc pas été envoyé. Demandez à votre fournisseur le serveur et le port pour l’envoi chiffré.</translation>
    </message>
    <message>
        <source>An encrypted connection to the server could not be set up. Check the port in Email Settings: usually 587, or 465 for providers that ask for it.</source>
        <translation>Une connexion chiffrée au serveur n’a pas pu être établie. Vérifiez le port dans les réglages de la messagerie : en général 587, ou 465 chez les fournisseurs qui le demandent.</translation>
    </message>
    <message>
        <source>The program could not connect to the mail server: nothing answers at that address and port. Check the server name and port in Email Settings.</source>
        <translation>Le programme n’a pas pu se connecter au serveur de messagerie : rien ne répond à cette adresse et à ce port. Vérifiez le nom du serveur et le port dans les réglages de la messagerie.</translation>
    </message>
    <message>
        <source>The mail server was not found. Check its name in Email Settings and that the computer is connected to the internet.</source>
        <translation>Le serveur de messagerie est introuvable. Vérifiez son nom dans les réglages de la messagerie et que l’ordinateur est connecté à Internet.</translation>
    </message>
    <message>
        <source>The mail server stopped answering (timed out). Check the internet connection, or try again later.</source>
        <translation>Le serveur de messagerie a cessé de répondre (délai dépassé). Vérifiez la connexion Internet ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server refused this address. Check the contact&apos;s e-mail address.</source>
        <translation>Le serveur a refusé cette adresse. Vérifiez l’adresse e-mail du contact.</translation>
    </message>
    <message>
        <source>The message is too large for this server. Use fewer or smaller pictures, or leave out the additional page.</source>
        <translation>Le message est trop volumineux pour ce serveur. Utilisez moins d’images ou des images plus petites, ou retirez la page supplémentaire.</translation>
    </message>
    <message>
        <source>The server is limiting how many messages may be sent. Set a lower limit in Email Settings, or send the rest later.</source>
        <translation>Le serveur limite le nombre de messages envoyés. Réglez une limite plus basse dans les réglages de la messagerie, ou envoyez le reste plus tard.</translation>
    </message>
    <message>
        <source>The server could not take the message just now. Try again later.</source>
        <translation>Le serveur n’a pas pu accepter le message pour l’instant. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server refused the message.</source>
        <translation>Le serveur a refusé le message.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it accepted the message.</source>
        <translation>La connexion au serveur a été perdue avant qu’il accepte le message.</translation>
    </message>
    <message>
        <source>The e-mail address is not usable. Check it in the contact book.</source>
        <translation>L’adresse e-mail n’est pas utilisable. Vérifiez-la dans le carnet d’adresses.</translation>
    </message>
    <message>
        <source>The newsletter page could not be made or read.</source>
        <translation>La page du bulletin n’a pas pu être créée ou lue.</translation>
    </message>
    <message>
        <source>The mail server setting is not a server name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>Le réglage du serveur de messagerie n’est pas un nom de serveur (avec « :port » si besoin). Vérifiez-le dans les réglages de la messagerie.</translation>
    </message>
    <message>
        <source>Not sent: the run was stopped.</source>
        <translation>Non envoyé : l’envoi a été arrêté.</translation>
    </message>
    <message>
        <source>The message could not be sent because of a network or server problem. Try again later.</source>
        <translation>Le message n’a pas pu être envoyé à cause d’un problème de réseau ou de serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <source> (The server said: </source>
        <translation> (Le serveur a répondu : </translation>
    </message>
    <message>
        <source>Skipped: no longer in the contact book.</source>
        <translation>Ignoré : n’est plus dans le carnet d’adresses.</translation>
    </message>
    <message>
        <source>Skipped: the contact has no e-mail address now.</source>
        <translation>Ignoré : le contact n’a plus d’adresse e-mail.</translation>
    </message>
    <message>
        <source>Skipped: the contact&apos;s e-mail address is now %1.</source>
        <translation>Ignoré : l’adresse e-mail du contact est maintenant %1.</translation>
    </message>
    <message>
        <source>

Not sent to:</source>
        <translation>

Non envoyé à :</translation>
    </message>
    <message>
        <source>Nothing was sent: none of those contacts is in the contact book as the run recorded them.</source>
        <translation>Rien n’a été envoyé : aucun de ces contacts n’est dans le carnet d’adresses tel que l’envoi les avait notés.</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to this contact?</source>
        <translation>Envoyer le bulletin « %1 » à ce contact ?</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to these %2 contacts?</source>
        <translation>Envoyer le bulletin « %1 » à ces %2 contacts ?</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… et %1 de plus</translation>
    </message>
    <message>
        <source>The run could not be recorded in &quot;%1&quot;, so it cannot be resumed if it is cut short.</source>
        <translation>L’envoi n’a pas pu être noté dans « %1 » : il ne pourra pas reprendre s’il est interrompu.</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Envoyer le bulletin par e-mail</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>Aucun contact n’est coché ; aucun bulletin n’a donc été envoyé.</translation>
    </message>
    <message>
        <source>The newsletter was sent.</source>
        <translation>Le bulletin a été envoyé.</translation>
    </message>
    <message>
        <source>The newsletter was not sent.</source>
        <translation>Le bulletin n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>%1 of %2 newsletters were sent.</source>
        <translation>%1 bulletins sur %2 ont été envoyés.</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

Non envoyé :</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>pas d’adresse e-mail</translation>
    </message>
    <message>
        <source>waiting %1: limit of %2 a minute</source>
        <translation>attente %1 : limite de %2 par minute</translation>
    </message>
    <message>
        <source> The newsletter to %1 was sent, but the outbox does not know it. Make room on that disk before sending to the contacts not reached: at most %1 may receive it again.</source>
        <translation> Le bulletin destiné à %1 a été envoyé, mais la boîte d’envoi ne le sait pas. Libérez de la place sur ce disque avant d’envoyer aux contacts non atteints : au plus %1 pourra le recevoir une seconde fois.</translation>
    </message>
    <message>
        <source>Not sent: the run stopped because </source>
        <translation>Non envoyé : l’envoi s’est arrêté car </translation>
    </message>
    <message>
        <source>waiting %1 before trying %2 again</source>
        <translation>attente %1 avant de réessayer %2</translation>
    </message>
    <message>
        <source>These settings work: nothing was sent.</source>
        <translation>Ces réglages fonctionnent : rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The connection is not encrypted: the server offers no TLS.</source>
        <translation>La connexion n’est pas chiffrée : le serveur ne propose pas TLS.</translation>
    </message>
    <message>
        <source>No user name is set, so no login was tried.</source>
        <translation>Aucun nom d’utilisateur n’est indiqué ; aucune connexion n’a donc été tentée.</translation>
    </message>
    <message>
        <source>Logged in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>The test was stopped before it ended.</source>
        <translation>Le test a été arrêté avant la fin.</translation>
    </message>
    <message>
        <source>The server sent a different certificate from the one you chose to trust, so the connection was stopped before the password was sent.</source>
        <translation>Le serveur a envoyé un autre certificat que celui auquel vous avez choisi de faire confiance ; la connexion a donc été coupée avant l’envoi du mot de passe.</translation>
    </message>
    <message>
        <source>Reached the mail server %1.</source>
        <translation>Serveur de messagerie %1 joint.</translation>
    </message>
    <message>
        <source>The connection is encrypted (TLS).</source>
        <translation>La connexion est chiffrée (TLS).</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it in Email Settings.</source>
        <translation>L’adresse d’expéditeur « %1 » n’est pas une adresse e-mail utilisable. Vérifiez-la dans les réglages de la messagerie.</translation>
    </message>
    <message>
        <source>There is no e-mail address. Add one in the contact book.</source>
        <translation>Il n’y a pas d’adresse e-mail. Ajoutez-en une dans le carnet d’adresses.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable e-mail address. Check it in the contact book.</source>
        <translation>« %1 » n’est pas une adresse e-mail utilisable. Vérifiez-la dans le carnet d’adresses.</translation>
    </message>
    <message>
        <source>The attachment &quot;%1&quot; cannot be read.</source>
        <translation>La pièce jointe « %1 » ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; is not a host name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>Le serveur de messagerie « %1 » n’est pas un nom d’hôte (avec « :port » si besoin). Vérifiez-le dans les réglages de la messagerie.</translation>
    </message>
    <message>
        <source>No test was sent: %1</source>
        <translation>Aucun test n’a été envoyé : %1</translation>
    </message>
    <message>
        <source>No test was sent: No contact is ticked.</source>
        <translation>Aucun test n’a été envoyé : aucun contact n’est coché.</translation>
    </message>
    <message>
        <source>No test was sent: the sender address in Email Settings is not a usable e-mail address, and the test goes to it.</source>
        <translation>Aucun test n’a été envoyé : l’adresse d’expéditeur des réglages de la messagerie n’est pas utilisable, et c’est à elle que le test est envoyé.</translation>
    </message>
    <message>
        <source>the first ticked contact</source>
        <translation>le premier contact coché</translation>
    </message>
    <message>
        <source>A test of the message for %1 was sent to %2.</source>
        <translation>Un test du message destiné à %1 a été envoyé à %2.</translation>
    </message>
    <message>
        <source>The test to %1 was stopped and not sent.</source>
        <translation>Le test destiné à %1 a été arrêté et n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The test to %1 was not sent: %2</source>
        <translation>Le test destiné à %1 n’a pas été envoyé : %2</translation>
    </message>
    <message>
        <source>Not sent: </source>
        <translation>Non envoyé : </translation>
    </message>
    <message>
        <source>Google lets mail programs send only with an app password: turn on 2-Step Verification in your Google Account, create an app password there and type it as the password. The user name is your whole Gmail address.</source>
        <translation>Google n’autorise l’envoi par les logiciels de messagerie qu’avec un mot de passe d’application : activez la validation en deux étapes dans votre compte Google, créez-y un mot de passe d’application et saisissez-le comme mot de passe. Le nom d’utilisateur est votre adresse Gmail complète.</translation>
    </message>
    <message>
        <source>With two-step verification on, Microsoft asks for an app password, made in your Microsoft account&apos;s security settings. Microsoft may refuse mail programs that sign in with a password at all; if &quot;Test Settings&quot; fails although the password is right, send with another provider. The user name is your whole address.</source>
        <translation>Avec la validation en deux étapes, Microsoft demande un mot de passe d’application, créé dans les réglages de sécurité de votre compte Microsoft. Microsoft peut refuser complètement les logiciels de messagerie qui se connectent avec un mot de passe ; si « Tester les réglages » échoue alors que le mot de passe est juste, envoyez avec un autre fournisseur. Le nom d’utilisateur est votre adresse complète.</translation>
    </message>
    <message>
        <source>Yahoo asks mail programs for an app password: create one under Account Security in your Yahoo account and type it as the password. The user name is your whole address.</source>
        <translation>Yahoo demande un mot de passe d’application aux logiciels de messagerie : créez-en un sous « Sécurité du compte » dans votre compte Yahoo et saisissez-le comme mot de passe. Le nom d’utilisateur est votre adresse complète.</translation>
    </message>
    <message>
        <source>AOL asks mail programs for an app password: create one in your AOL account&apos;s security settings and type it as the password.</source>
        <translation>AOL demande un mot de passe d’application aux logiciels de messagerie : créez-en un dans les réglages de sécurité de votre compte AOL et saisissez-le comme mot de passe.</translation>
    </message>
    <message>
        <source>Apple asks mail programs for an app-specific password: create one under Sign-In and Security in your Apple Account and type it as the password. The user name is your whole iCloud address.</source>
        <translation>Apple demande un mot de passe pour application aux logiciels de messagerie : créez-en un sous « Connexion et sécurité » dans votre compte Apple et saisissez-le comme mot de passe. Le nom d’utilisateur est votre adresse iCloud complète.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your GMX mailbox first; then your usual GMX password works. The user name is your whole address.</source>
        <translation>Activez d’abord « l’accès POP3/IMAP » dans les réglages de votre boîte GMX ; votre mot de passe GMX habituel fonctionne alors. Le nom d’utilisateur est votre adresse complète.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your WEB.DE mailbox first; then your usual WEB.DE password works. The user name is your whole address.</source>
        <translation>Activez d’abord « l’accès POP3/IMAP » dans les réglages de votre boîte WEB.DE ; votre mot de passe WEB.DE habituel fonctionne alors. Le nom d’utilisateur est votre adresse complète.</translation>
    </message>
    <message>
        <source>Telekom asks mail programs for a separate e-mail password, set in the Telekom customer centre; the password you sign in with there does not work. The user name is your whole address.</source>
        <translation>Telekom demande aux logiciels de messagerie un mot de passe e-mail distinct, défini dans l’espace client Telekom ; le mot de passe de connexion à cet espace ne fonctionne pas. Le nom d’utilisateur est votre adresse complète.</translation>
    </message>
    <message>
        <source>Use your whole Orange address as the user name and its mailbox password.</source>
        <translation>Utilisez votre adresse Orange complète comme nom d’utilisateur, avec le mot de passe de la boîte.</translation>
    </message>
    <message>
        <source>Use your whole Free address as the user name and its mailbox password.</source>
        <translation>Utilisez votre adresse Free complète comme nom d’utilisateur, avec le mot de passe de la boîte.</translation>
    </message>
    <message>
        <source>Use your whole Libero address as the user name and its mailbox password.</source>
        <translation>Utilisez votre adresse Libero complète comme nom d’utilisateur, avec le mot de passe de la boîte.</translation>
    </message>
    <message>
        <source>BT asks mail programs for a separate security key (an app password), made in My BT under your e-mail settings.</source>
        <translation>BT demande aux logiciels de messagerie une clé de sécurité distincte (un mot de passe d’application), créée dans « My BT » parmi vos réglages e-mail.</translation>
    </message>
    <message>
        <source>Port %1 with STARTTLS</source>
        <translation>Port %1 avec STARTTLS</translation>
    </message>
    <message>
        <source>Port %1 with TLS</source>
        <translation>Port %1 avec TLS</translation>
    </message>
    <message>
        <source>%1. %2
Help: %3</source>
        <translation>%1. %2
Aide : %3</translation>
    </message>
    <message>
        <source>The outbox that records the run could not be opened, so nobody was mailed.</source>
        <translation>La boîte d’envoi qui garde la trace de l’envoi n’a pas pu être ouverte ; personne n’a donc reçu de message.</translation>
    </message>
</context>
<context>
    <name>mail::KeyringWaitRow</name>
    <message>
        <source>Waiting for your desktop keyring…</source>
        <translation>En attente du trousseau de clés du bureau…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop waiting for the keyring</source>
        <translation>Ne plus attendre le trousseau</translation>
    </message>
</context>
<context>
    <name>mail::MimeBuilder</name>
    <message>
        <source>The newsletter reads:</source>
        <translation>Le bulletin dit :</translation>
    </message>
</context>
<context>
    <name>mail::emailcontacts2</name>
    <message>
        <source>Newsletter picture</source>
        <translation>Image du bulletin</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Envoyer le bulletin par e-mail</translation>
    </message>
    <message>
        <source>Select Contacts to Email Newsletter to:</source>
        <translation>Choisissez les contacts à qui envoyer le bulletin :</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Send Emails</source>
        <translation>Envoyer les e-mails</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Envoyer un test</translation>
    </message>
    <message>
        <source>Sends the first ticked contact&apos;s message to your own address</source>
        <translation>Envoie le message du premier contact coché à votre propre adresse</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Configure Email Settings</source>
        <translation>Réglages de la messagerie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Nothing was sent: you stopped waiting for the desktop&apos;s keyring.</source>
        <translation>Rien n’a été envoyé : vous avez cessé d’attendre le trousseau de clés.</translation>
    </message>
    <message>
        <source>Nothing was sent: </source>
        <translation>Rien n’a été envoyé : </translation>
    </message>
    <message>
        <source>Forget it</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>The last run stopped after %1 of %2: %3 not sent yet</source>
        <translation>Le dernier envoi s’est arrêté après %1 sur %2 : %3 pas encore envoyés</translation>
    </message>
    <message>
        <source>The last run sent %1 of %2: %3 failed</source>
        <translation>Le dernier envoi a envoyé %1 sur %2 : %3 en échec</translation>
    </message>
    <message>
        <source>Send to the %1 not sent</source>
        <translation>Envoyer aux %1 non envoyés</translation>
    </message>
    <message>
        <source>Send again to the one that failed</source>
        <translation>Renvoyer à celui en échec</translation>
    </message>
    <message>
        <source>Send again to the %1 that failed</source>
        <translation>Renvoyer aux %1 en échec</translation>
    </message>
    <message>
        <source>Sending Test…</source>
        <translation>Envoi du test…</translation>
    </message>
    <message>
        <source>The newsletter is still being sent. Stop sending and close the window?</source>
        <translation>Le bulletin est encore en cours d’envoi. Arrêter l’envoi et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Prénom</translation>
    </message>
    <message>
        <source> Email:</source>
        <translation> E-mail :</translation>
    </message>
</context>
<context>
    <name>mail::emailsettings</name>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Messages a minute at most; blank for no limit</source>
        <translation>Nombre maximal de messages par minute ; vide pour aucune limite</translation>
    </message>
    <message>
        <source>(optional some ISP&apos;s don&apos;t require this)</source>
        <translation>(facultatif, certains fournisseurs ne le demandent pas)</translation>
    </message>
    <message>
        <source>(stored — type to change)</source>
        <translation>(enregistré — tapez pour changer)</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Serveur : %1
Délivré à : %2
Délivré par : %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Valable jusqu’au : %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>Empreinte SHA-256 :
%1

Faire confiance à ce certificat pour %2 ?</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Réglages de la messagerie</translation>
    </message>
    <message>
        <source>If you don&apos;t know the information below, please contact your internet service provider.  You may also find this information in your Outlook Express or Outlook Program.</source>
        <translation>Si vous ne connaissez pas les informations ci-dessous, demandez-les à votre fournisseur d’accès à Internet. Vous les trouverez aussi dans les réglages de votre logiciel de messagerie.</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP :</translation>
    </message>
    <message>
        <source>example:  smtp.example.com</source>
        <translation>exemple :  smtp.example.com</translation>
    </message>
    <message>
        <source>smtp.example.com  uses port 587 with STARTTLS
smtp.example.com:465  uses TLS
smtp.example.com:25  uses port 25</source>
        <translation>smtp.example.com  utilise le port 587 avec STARTTLS
smtp.example.com:465  utilise TLS
smtp.example.com:25  utilise le port 25</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail de l’expéditeur :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Limite :</translation>
    </message>
    <message>
        <source>messages a minute at most (blank: no limit)</source>
        <translation>messages par minute au plus (vide : sans limite)</translation>
    </message>
    <message>
        <source>Show the newsletter inside the message</source>
        <translation>Afficher le bulletin dans le message</translation>
    </message>
    <message>
        <source>Test Settings</source>
        <translation>Tester les réglages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The mail settings could not all be stored.
%1</source>
        <translation>Les réglages de la messagerie n’ont pas tous pu être enregistrés.
%1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>No test was made: </source>
        <translation>Aucun test n’a été fait : </translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sender Name:</source>
        <translation>Nom de l’expéditeur :</translation>
    </message>
    <message>
        <source>If your provider has changed its certificate, you can trust the new one instead.

</source>
        <translation>Si votre fournisseur a changé de certificat, vous pouvez faire confiance au nouveau à la place.

</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Un serveur privé ou installé par vos soins peut quand même être utilisé si vous faites confiance à exactement ce certificat. Ne le faites que s’il s’agit de votre propre serveur ou si votre fournisseur confirme l’empreinte.

</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Fournisseur :</translation>
    </message>
</context>
<context>
    <name>mail::sendprogress</name>
    <message>
        <source>Sending Email</source>
        <translation>Envoi des e-mails</translation>
    </message>
    <message>
        <source>Getting the pages ready</source>
        <translation>Préparation des pages</translation>
    </message>
    <message>
        <source>Messages sent</source>
        <translation>Messages envoyés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 of %2 — sending to %3</source>
        <translation>%1 sur %2 — envoi à %3</translation>
    </message>
    <message>
        <source>Stopping: no further message is sent.</source>
        <translation>Arrêt : aucun autre message n’est envoyé.</translation>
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
    <name>output</name>
    <message>
        <source>There is no page layout &quot;%1&quot;.</source>
        <translation>Il n’y a pas de mise en page « %1 ».</translation>
    </message>
    <message>
        <source>The page for &quot;%1&quot; could not be made.</source>
        <translation>La page pour « %1 » n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>The locale whose month and weekday names the pages and lists use: de_DE, fr_FR, es_ES, ...</comment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <comment>A date on a page or list (QDate format; MMMM is the month&apos;s name)</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>A birthday without its year (QDate format)</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>the disk holding the folder %1 is full</source>
        <translation>le disque qui contient le dossier %1 est plein</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written or its disk is full</source>
        <translation>le dossier %1 n’est pas accessible en écriture ou son disque est plein</translation>
    </message>
    <message>
        <source>The page could not be written to &quot;%1&quot;: %2.

Free some space on that disk or make the folder writable, then try again.</source>
        <translation>La page n’a pas pu être écrite dans « %1 » : %2.

Libérez de la place sur ce disque ou rendez le dossier accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The page could not be saved as &quot;%1&quot;. Check that no folder of that name is in the way and that the folder may be written.</source>
        <translation>La page n’a pas pu être enregistrée sous « %1 ». Vérifiez qu’aucun dossier de ce nom ne gêne et que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Label Alignment Test</source>
        <translation>Test d’alignement des étiquettes</translation>
    </message>
    <message>
        <source>A page cannot be painted at %1 dpi: from %2 to %3 dpi.</source>
        <translation>Une page ne peut pas être dessinée à %1 ppp : de %2 à %3 ppp.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no page %2.</source>
        <translation>Le document « %1 » n’a pas de page %2.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no pages.</source>
        <translation>Le document « %1 » n’a aucune page.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation>« %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Additional Images</source>
        <translation>Images supplémentaires</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Annuaire téléphonique</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Annuaire téléphonique avec images</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Répertoire d’adresses</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Répertoire d’adresses détaillé</translation>
    </message>
    <message>
        <source>Address Labels</source>
        <translation>Étiquettes d’adresse</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Enveloppes</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>the element &quot;%1&quot;</source>
        <translation>l’élément « %1 »</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in %2 of the file %3, &quot;%4&quot; (%5) is %6, but it must be a number from %7 to %8. Correct the file or remove it to use the installed layout.</source>
        <translation>La mise en page « %1 » ne peut pas être utilisée : dans %2 du fichier %3, « %4 » (%5) vaut %6, mais doit être un nombre de %7 à %8. Corrigez le fichier ou supprimez-le pour utiliser la mise en page installée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report name.</source>
        <translation>« %1 » n’est pas un nom de document.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names its bases in a circle.</source>
        <translation>La mise en page « %1 » désigne ses bases en boucle.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; was not found.</source>
        <translation>La mise en page « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names &quot;%2&quot; as its base, which is not a report name (bases are other layouts in the reports folder). Correct the file %3.</source>
        <translation>La mise en page « %1 » désigne « %2 » comme base, ce qui n’est pas un nom de document (les bases sont d’autres mises en page du dossier reports). Corrigez le fichier %3.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be read.</source>
        <translation>La mise en page « %1 » ne peut pas être lue.</translation>
    </message>
    <message>
        <source>it holds no layout</source>
        <translation>il ne contient aucune mise en page</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 au caractère %2</translation>
    </message>
    <message>
        <source>The report layout file %1 cannot be used: %2.

Put back the layout as installed (reinstall the program), or mend your own copy of it.</source>
        <translation>Le fichier de mise en page %1 ne peut pas être utilisé : %2.

Remettez la mise en page installée (réinstallez le programme) ou réparez votre propre copie.</translation>
    </message>
    <message>
        <source>the layout</source>
        <translation>la mise en page</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in the file %2 the page %3 is %4 points, but it must be from 72 to 3000. Correct the file or remove it to use the installed layout.</source>
        <translation>La mise en page « %1 » ne peut pas être utilisée : dans le fichier %2, la page %3 mesure %4 points, mais doit être de 72 à 3000. Corrigez le fichier ou supprimez-le pour utiliser la mise en page installée.</translation>
    </message>
    <message>
        <source>The last word of the main text will not print in this layout.</source>
        <translation>Le dernier mot du texte principal ne s’imprimera pas dans cette mise en page.</translation>
    </message>
    <message>
        <source>About %1 words (%2%) of the main text will not print in this layout.</source>
        <translation>Environ %1 mots (%2 %) du texte principal ne s’imprimeront pas dans cette mise en page.</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contact %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a contact&apos;s name, a page&apos;s title</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>amis</translation>
    </message>
</context>
<context>
    <name>output::printcontacts</name>
    <message>
        <source>Print Newsletter</source>
        <translation>Imprimer le bulletin</translation>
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
        <translation>Choisissez les contacts pour qui imprimer le bulletin :</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Répertoire d’adresses</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Cell  {record.cellphone}</source>
        <translation>Portable  {record.cellphone}</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>E-mail and phone</source>
        <translation>E-mail et téléphone</translation>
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
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Home  {record.hphone}</source>
        <translation>Domicile  {record.hphone}</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Centres d’intérêt</translation>
    </message>
    <message>
        <source>More Pictures</source>
        <translation>Autres images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name and address</source>
        <translation>Nom et adresse</translation>
    </message>
    <message>
        <source>No contacts are ticked for printing.</source>
        <translation>Aucun contact n’est coché pour l’impression.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Page {page}</source>
        <translation>Page {page}</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Annuaire téléphonique</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Work  {record.cophone}</source>
        <translation>Travail  {record.cophone}</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Une erreur s’est produite : %1</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not expect.</source>
        <translation>Une erreur que le programme n’avait pas prévue s’est produite.</translation>
    </message>
    <message>
        <source>Something went wrong: %1

What was stored before is kept; please try again.</source>
        <translation>Une erreur s’est produite : %1

Ce qui était enregistré avant est conservé ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help pages could not be found. They belong in the program&apos;s folder:
%1</source>
        <translation>Les pages d’aide sont introuvables. Elles doivent se trouver dans le dossier du programme :
%1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>What you typed in the newsletter could not be stored.</source>
        <translation>Ce que vous avez saisi dans le bulletin n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>

The disk may be full or the data folder may not be writable. Choose No to go back to the newsletter, make room, and choose Exit again; choose Yes to quit without storing it.

Quit without storing?</source>
        <translation>

Le disque est peut-être plein ou le dossier de données n’est pas accessible en écriture. Choisissez Non pour revenir au bulletin, libérer de la place et choisir à nouveau Quitter ; choisissez Oui pour quitter sans enregistrer.

Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>Preview of the picture</source>
        <translation>Aperçu de l’image</translation>
    </message>
    <message>
        <source>Point at a picture to see it here.</source>
        <translation>Pointez une image pour la voir ici.</translation>
    </message>
    <message>
        <source>No preview: this file is not a picture the program can read.</source>
        <translation>Pas d’aperçu : ce fichier n’est pas une image que le programme sait lire.</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Aperçu de %1</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Regarder dans</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written. Choose a folder you can write to, then try again.</source>
        <translation>Le fichier PDF « %1 » n’a pas pu être écrit. Choisissez un dossier où vous pouvez écrire, puis réessayez.</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer &quot;%1&quot;. Check that it is switched on and connected, then try again.</source>
        <translation>Les pages n’ont pas pu être envoyées à l’imprimante « %1 ». Vérifiez qu’elle est allumée et connectée, puis réessayez.</translation>
    </message>
    <message>
        <source>See you next time</source>
        <translation>À la prochaine</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>Sui&amp;vant &gt;</translation>
    </message>
</context>
<context>
    <name>shell::QtAsker</name>
    <message>
        <source>Page %1 of %2 of %3</source>
        <translation>Page %1 sur %2 – %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>which page, whose page</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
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
        <translation>A&amp;utres</translation>
    </message>
    <message>
        <source>&amp;Print Preview…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>The data folder %1 does not exist.

Start the program again: it makes the folder anew. If your tables were there, put back a copy of the folder.</source>
        <translation>Le dossier de données %1 n’existe pas.

Redémarrez le programme : il recrée le dossier. Si vos tables s’y trouvaient, remettez une copie du dossier.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made: the data folder %2 cannot be written (it may be full or read-only).

Free some space or ask for write permission, then try again.</source>
        <translation>Le fichier de table %1 ne peut pas être créé : le dossier de données %2 n’est pas accessible en écriture (il est peut-être plein ou en lecture seule).

Libérez de la place ou demandez le droit d’écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The table store cannot start: the SQLite driver for Qt is missing. Install the package libqt6sql6-sqlite.</source>
        <translation>Le stockage des tables ne peut pas démarrer : le pilote SQLite pour Qt est absent. Installez le paquet libqt6sql6-sqlite.</translation>
    </message>
    <message>
        <source>The file %1 is a table file of another program, not the %2 table of this program.

Nothing was written to it. Move it to another folder (it may belong to another program) and start the program again: the table is then made anew. If you have a copy of your own %3, put it back in its place.</source>
        <translation>Le fichier %1 est un fichier de table d’un autre programme, pas la table %2 de ce programme.

Rien n’y a été écrit. Déplacez-le dans un autre dossier (il appartient peut-être à un autre programme) et redémarrez le programme : la table sera alors recréée. Si vous avez une copie de votre propre %3, remettez-la à sa place.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a table file of this program.

Nothing was written to it. Move the file to another folder (keep it as a copy) and start the program again: the table is then made anew.</source>
        <translation>Le fichier %1 est endommagé ou n’est pas un fichier de table de ce programme.

Rien n’y a été écrit. Déplacez le fichier dans un autre dossier (gardez-le comme copie) et redémarrez le programme : la table sera alors recréée.</translation>
    </message>
    <message>
        <source>The table file %1 is damaged: part of it cannot be read.

Nothing was printed, sent or written from it. Close the program and put back a copy of the file if you have one, or let SQLite&apos;s recovery (sqlite3 %1 .recover) save what can be read into a new file and put that in its place.</source>
        <translation>Le fichier de table %1 est endommagé : une partie ne peut pas être lue.

Rien n’en a été imprimé, envoyé ou écrit. Fermez le programme et remettez une copie du fichier si vous en avez une, ou laissez la récupération de SQLite (sqlite3 %1 .recover) enregistrer ce qui peut être lu dans un nouveau fichier, et mettez celui-ci à sa place.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the file or its data folder is read-only.

Ask the owner of the folder for write permission, or give yourself write permission to the file, then try again.</source>
        <translation>Le fichier de table %1 ne peut pas être écrit : le fichier ou son dossier de données est en lecture seule.

Demandez le droit d’écriture au propriétaire du dossier, ou donnez-vous le droit d’écriture sur le fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>The table file %1 is in use by another copy of the program and stayed locked after %2 retries.

Wait a moment and try again.</source>
        <translation>Le fichier de table %1 est utilisé par une autre copie du programme et est resté verrouillé après %2 tentatives.

Patientez un instant et réessayez.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the disk holding the folder %2 is full.

Nothing was lost that was stored before. Free some space on that disk and try again.</source>
        <translation>Le fichier de table %1 ne peut pas être écrit : le disque qui contient le dossier %2 est plein.

Rien de ce qui était enregistré n’a été perdu. Libérez de la place sur ce disque et réessayez.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be opened (%2).

Check that the data folder %3 exists and that you may read and write it, then try again.</source>
        <translation>Le fichier de table %1 ne peut pas être ouvert (%2).

Vérifiez que le dossier de données %3 existe et que vous pouvez le lire et y écrire, puis réessayez.</translation>
    </message>
    <message>
        <source>The table file %1 could not be read or written (%2: %3).

Try again; if it keeps failing, make a copy of the data folder %4 before anything else.</source>
        <translation>Le fichier de table %1 n’a pas pu être lu ou écrit (%2 : %3).

Réessayez ; si l’échec persiste, faites d’abord une copie du dossier de données %4.</translation>
    </message>
    <message>
        <source>The program&apos;s installed table content is missing; reinstall the program.</source>
        <translation>Le contenu de table installé avec le programme est absent ; réinstallez le programme.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written (it is read-only or its disk is full).

The program keeps your newsletter and contacts there, so it cannot go on. Free some space on that disk, or ask the owner of the folder for write permission, or copy the folder to a place you can write to.</source>
        <translation>Le dossier de données %1 n’est pas accessible en écriture (il est en lecture seule ou son disque est plein).

Le programme y conserve votre bulletin et vos contacts ; il ne peut donc pas continuer. Libérez de la place sur ce disque, demandez le droit d’écriture au propriétaire du dossier, ou copiez le dossier à un endroit où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made in the data folder (it may be full or read-only).

Free some space or ask for write permission, then start the program again.</source>
        <translation>Le fichier de table %1 ne peut pas être créé dans le dossier de données (il est peut-être plein ou en lecture seule).

Libérez de la place ou demandez le droit d’écriture, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be created. Check that its parent folder exists and that you may write to it.</source>
        <translation>Le dossier de données %1 ne peut pas être créé. Vérifiez que son dossier parent existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>The table file %1 was missing from the data folder, so it was made anew with the content the program is installed with.

If you have a copy of it, close the program and put the copy in its place.</source>
        <translation>Le fichier de table %1 manquait dans le dossier de données ; il a donc été recréé avec le contenu installé avec le programme.

Si vous en avez une copie, fermez le programme et mettez la copie à sa place.</translation>
    </message>
    <message>
        <source>These table files were missing from the data folder, so they were made anew with the content the program is installed with:

%1

If you have a copy of them, close the program and put the copies in their place.</source>
        <translation>Ces fichiers de table manquaient dans le dossier de données ; ils ont donc été recréés avec le contenu installé avec le programme :

%1

Si vous en avez des copies, fermez le programme et mettez les copies à leur place.</translation>
    </message>
    <message>
        <source>The table %1 is not open here.</source>
        <translation>La table %1 n’est pas ouverte ici.</translation>
    </message>
    <message>
        <source>The table file %1 is a link to another file, so the program does not use it: nothing was written to it or through it.

Close the program, put the file itself in its place (or remove the link to have it made anew), and start the program again.</source>
        <translation>Le fichier de table %1 est un lien vers un autre fichier ; le programme ne l’utilise donc pas : rien n’y a été écrit, ni à travers lui.

Fermez le programme, mettez le fichier lui-même à sa place (ou supprimez le lien pour qu’il soit recréé) et redémarrez le programme.</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La table %1 n’a pas de champ %2.</translation>
    </message>
    <message>
        <source>The program has no table named %1.</source>
        <translation>Le programme n’a pas de table nommée %1.</translation>
    </message>
    <message>
        <source>The table %1 has no order named %2.</source>
        <translation>La table %1 n’a pas d’ordre nommé %2.</translation>
    </message>
    <message>
        <source>The text for %1 is %2 characters long; a field of the table %3 holds at most %4 characters.

Nothing of it was stored. Shorten the text and try again.</source>
        <translation>Le texte pour %1 compte %2 caractères ; un champ de la table %3 en contient au plus %4.

Rien n’en a été enregistré. Raccourcissez le texte et réessayez.</translation>
    </message>
    <message>
        <source>imagenotavailable.jpg</source>
        <comment>The file of the &quot;Image not available&quot; card in this language: imagenotavailable_de.jpg, ...</comment>
        <translation>imagenotavailable_fr.jpg</translation>
    </message>
</context>
<context>
    <name>store::Scratch</name>
    <message>
        <source>The selection in %1 could not be numbered.</source>
        <translation>La sélection dans %1 n’a pas pu être numérotée.</translation>
    </message>
</context>
</TS>
